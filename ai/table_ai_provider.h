#ifndef SORVELT_AI_TABLE_AI_PROVIDER_H
#define SORVELT_AI_TABLE_AI_PROVIDER_H

#include <cstddef>

#include "ai/ai_provider.h"

// What a provider over a static table does: list the rows in order as entries
// of `owner`, and create the AI of the first row whose name equals `name`.
IAIInfo* CreateInfoListFromTable(IAIProvider* owner, const AITableEntry* table, size_t rows);
AIPlayer* CreateAIFromTable(const AITableEntry* table, size_t rows, const char* name);

// A function that hands out a static table and its number of rows.
using AITableRows = const AITableEntry* (*)(size_t* rows);

// The provider over the table that Rows hands out. It has no fields: the
// table is the provider's type.
template <AITableRows Rows>
class TableAIProvider : public IAIProvider {
  public:
    IAIInfo* CreateInfoList() override {
        size_t rows = 0;
        const AITableEntry* table = Rows(&rows);
        return CreateInfoListFromTable(this, table, rows);
    }
    AIPlayer* CreateAI(const char* name) override {
        size_t rows = 0;
        const AITableEntry* table = Rows(&rows);
        return CreateAIFromTable(table, rows, name);
    }
};

#endif
