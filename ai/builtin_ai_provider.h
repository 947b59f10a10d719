#ifndef SORVELT_AI_BUILTIN_AI_PROVIDER_H
#define SORVELT_AI_BUILTIN_AI_PROVIDER_H

#include <cstddef>

#include "ai/table_ai_provider.h"

extern const AITableEntry BuiltinAITable[];
extern const size_t BuiltinAITableSize;

const AITableEntry* BuiltinAIRows(size_t* rows);

// Offers the AIs built into the program.
class BuiltinAIProvider final : public TableAIProvider<BuiltinAIRows> {};

#endif
