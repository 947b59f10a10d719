#ifndef SORVELT_AI_SEARCH_AI_PROVIDER_H
#define SORVELT_AI_SEARCH_AI_PROVIDER_H

#include <cstddef>

#include "ai/ai_provider.h"

extern const AITableEntry SearchAITable[];
extern const size_t SearchAITableSize;

// Offers the search player.
class SearchAIProvider : public IAIProvider {
  public:
    IAIInfo* CreateInfoList() override;
    AIPlayer* CreateAI(const char* name) override;
};

#endif
