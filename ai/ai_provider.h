#ifndef SORVELT_AI_AI_PROVIDER_H
#define SORVELT_AI_AI_PROVIDER_H

#include "ai/ai_info.h"
#include "players/player.h"

// One row of a provider's static table of AIs.
struct AITableEntry {
    const char* name;
    AIPlayer* (*create)();
    const char* description;
};

// A source of AIs.
class IAIProvider {
  public:
    virtual ~IAIProvider() = default;
    // A new chain of everything offered, ids 0; null when nothing is offered.
    virtual IAIInfo* CreateInfoList() = 0;
    // A new player of that name, or null.
    virtual AIPlayer* CreateAI(const char* name) = 0;
};

#endif
