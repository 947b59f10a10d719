#ifndef SORVELT_AI_SEARCH_LEVELS_H
#define SORVELT_AI_SEARCH_LEVELS_H

#include "ai/search_ai.h"

// The ladder of the search player, from a newcomer's opponent (1) to the
// full player (kSearchLevels); each beats the one below in most games.
constexpr int kSearchLevels = 6;

// The settings of a level; those of the strongest for a level out of range.
SearchSettings SearchLevelSettings(int level);

// The creation functions of the catalogue rows "Search Lv1" to "Search Lv6";
// null when out of memory.
AIPlayer* CreateSearchLv1();
AIPlayer* CreateSearchLv2();
AIPlayer* CreateSearchLv3();
AIPlayer* CreateSearchLv4();
AIPlayer* CreateSearchLv5();
AIPlayer* CreateSearchLv6();

#endif
