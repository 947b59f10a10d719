#ifndef SORVELT_AI_SEARCH_LEVELS_H
#define SORVELT_AI_SEARCH_LEVELS_H

#include <cstddef>

#include "ai/ai_provider.h"
#include "ai/search_ai.h"

// The ladder of the search player, from a newcomer's opponent (1) to the
// full player (kSearchLevels); each beats the one below in most games.
extern const int kSearchLevels;

// The settings of a level; those of the strongest for a level out of range.
SearchSettings SearchLevelSettings(int level);

// The catalogue rows "Search Lv1" to the last level, in order: each creates
// its level's player, null when out of memory.
const AITableEntry* SearchLevelRows(size_t* rows);

#endif
