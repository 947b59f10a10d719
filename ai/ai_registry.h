#ifndef SORVELT_AI_AI_REGISTRY_H
#define SORVELT_AI_AI_REGISTRY_H

#include <cstdint>

#include "ai/ai_info.h"
#include "ai/ai_provider.h"

// Collects the AIs of its providers into one chain numbered from 1, and
// creates an AI by its number.
class AIRegistry {
  public:
    AIRegistry();
    // Takes ownership of the array and of every provider in it; empty slots
    // are allowed.
    AIRegistry(IAIProvider** providers, int32_t providerCount);
    virtual ~AIRegistry();

    AIRegistry(const AIRegistry&) = delete;
    AIRegistry& operator=(const AIRegistry&) = delete;

    IAIInfo* GetInfoList() const { return infoList; }
    // A new player, or null when no entry has the number or its provider
    // could not make one.
    AIPlayer* CreateAIById(int32_t id) const;
    void BuildInfoList();

    IAIProvider** providers;
    int32_t providerCount;
    IAIInfo* infoList;
};

#endif
