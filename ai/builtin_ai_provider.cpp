/*
 * Holds the rows of the built-in AIs; the row count is computed from the table, here 1.
 */
#include "ai/builtin_ai_provider.h"

#include "ai/random_ai.h"

const AITableEntry BuiltinAITable[] = {
    {"Random", CreateRandomAI, "Select position at random."},
};
const size_t BuiltinAITableSize = sizeof(BuiltinAITable) / sizeof(BuiltinAITable[0]);

const AITableEntry* BuiltinAIRows(size_t* rows) {
    *rows = BuiltinAITableSize;
    return BuiltinAITable;
}
