#ifndef SORVELT_AI_BUILTIN_AI_PROVIDER_H
#define SORVELT_AI_BUILTIN_AI_PROVIDER_H

#include <cstddef>

#include "ai/ai_provider.h"

extern const AITableEntry BuiltinAITable[];
extern const size_t BuiltinAITableSize;

// What a provider over a static table does: list the rows in order as entries
// of `owner`, and create the AI of the first row whose name equals `name`.
IAIInfo* CreateInfoListFromTable(IAIProvider* owner, const AITableEntry* table, size_t rows);
AIPlayer* CreateAIFromTable(const AITableEntry* table, size_t rows, const char* name);

// Offers the AIs built into the program.
class BuiltinAIProvider : public IAIProvider {
  public:
    IAIInfo* CreateInfoList() override {
        return CreateInfoListFromTable(this, BuiltinAITable, BuiltinAITableSize);
    }
    AIPlayer* CreateAI(const char* name) override {
        return CreateAIFromTable(BuiltinAITable, BuiltinAITableSize, name);
    }
};

#endif
