/*
 * Holds one game together with its catalogue of computer players, the two player configurations
 * and the two players, behind the ISorveltSystem interface. The game pointer may be null, and
 * GetState then answers 0.
 */
#ifndef SORVELT_GAME_SORVELT_SYSTEM_H
#define SORVELT_GAME_SORVELT_SYSTEM_H

#include "ai/ai_registry.h"
#include "game/game.h"
#include "game/i_sorvelt_system.h"

class SorveltSystem : public ISorveltSystem {
  public:
    SorveltSystem();
    ~SorveltSystem() override;

    // Copying is off because a copy would hold the same raw game, registry and player pointers as
    // its source.
    SorveltSystem(const SorveltSystem&) = delete;
    SorveltSystem& operator=(const SorveltSystem&) = delete;

    IAIInfo* GetAIInfoList() override;
    bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) override;
    void GetPlayerConfig(PlayerConfig* black, PlayerConfig* white) const override;
    // Without a game, 0: no state at all.
    GameState GetState() const override;
    bool StartGame() override;
    bool StopGame() override;
    bool Undo() override;
    bool Redo() override;
    bool PlayMove(const Position* position) override;
    IBoard* GetBoard() override;
    IMoveHistory* GetHistory() override;

    Game* game;
    AIRegistry* registry;
    PlayerConfig blackConfig;
    PlayerConfig whiteConfig;
    Player* blackPlayer;
    Player* whitePlayer;

  private:
    // Turns one side's configuration into a player object; DeletePlayers is its counterpart for
    // both sides.
    Player* MakePlayer(const PlayerConfig* config);
    void DeletePlayers();
};

#endif
