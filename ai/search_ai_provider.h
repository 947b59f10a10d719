#ifndef SORVELT_AI_SEARCH_AI_PROVIDER_H
#define SORVELT_AI_SEARCH_AI_PROVIDER_H

#include "ai/search_levels.h"
#include "ai/table_ai_provider.h"

// Offers the search player, a catalogue row for each level of its ladder.
class SearchAIProvider final : public TableAIProvider<SearchLevelRows> {};

#endif
