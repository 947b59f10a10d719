/*
 * Lists and creates the search player's levels from one static table. Both provider methods pass
 * the same rows to the shared table functions, so a name taken from the list also finds its row
 * when a player is created.
 */
#include "ai/search_ai_provider.h"

#include "ai/builtin_ai_provider.h"
#include "ai/search_levels.h"

const AITableEntry SearchAITable[] = {
    {"Search Lv1", CreateSearchLv1,
     "Beginner: looks one move ahead; in the ending it leaves the biggest capture open."},
    {"Search Lv2", CreateSearchLv2, "Novice: looks one move ahead."},
    {"Search Lv3", CreateSearchLv3, "Casual: looks three moves ahead."},
    {"Search Lv4", CreateSearchLv4, "Club: looks five moves ahead, exact in the last 12 squares."},
    {"Search Lv5", CreateSearchLv5,
     "Strong: looks seven moves ahead, exact in the last 14 squares."},
    {"Search Lv6", CreateSearchLv6, "Expert: alpha-beta search, about a second a move."},
};
// Counted from the initializer, so a new row needs no other change here.
const size_t SearchAITableSize = sizeof(SearchAITable) / sizeof(SearchAITable[0]);

IAIInfo* SearchAIProvider::CreateInfoList() {
    return CreateInfoListFromTable(this, SearchAITable, SearchAITableSize);
}

AIPlayer* SearchAIProvider::CreateAI(const char* name) {
    return CreateAIFromTable(SearchAITable, SearchAITableSize, name);
}
