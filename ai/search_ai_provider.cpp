#include "ai/search_ai_provider.h"

#include "ai/builtin_ai_provider.h"
#include "ai/search_ai.h"

const AITableEntry SearchAITable[] = {
    {"Search", CreateSearchAI, "Look ahead with alpha-beta search."},
};
const size_t SearchAITableSize = sizeof(SearchAITable) / sizeof(SearchAITable[0]);

IAIInfo* SearchAIProvider::CreateInfoList() {
    return CreateInfoListFromTable(this, SearchAITable, SearchAITableSize);
}

AIPlayer* SearchAIProvider::CreateAI(const char* name) {
    return CreateAIFromTable(SearchAITable, SearchAITableSize, name);
}
