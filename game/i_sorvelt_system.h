#ifndef SORVELT_GAME_I_SORVELT_SYSTEM_H
#define SORVELT_GAME_I_SORVELT_SYSTEM_H

#include "ai/ai_info.h"
#include "engine/board.h"
#include "engine/move_history.h"
#include "game/game_types.h"

// The one object through which a front end drives the engine.
class ISorveltSystem {
  public:
    virtual IAIInfo* GetAIInfoList() = 0;
    virtual bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) = 0;
    virtual void GetPlayerConfig(PlayerConfig* black, PlayerConfig* white) const = 0;
    virtual GameState GetState() const = 0;
    virtual bool StartGame() = 0;
    virtual bool StopGame() = 0;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    // A person's square, or null for a pass; always null for a computer seat.
    virtual bool PlayMove(const Position* position) = 0;
    virtual IBoard* GetBoard() = 0;
    virtual IMoveHistory* GetHistory() = 0;
    virtual ~ISorveltSystem() = default;
};

// Null only when the system itself cannot be allocated.
ISorveltSystem* CreateSorveltSystem();

#endif
