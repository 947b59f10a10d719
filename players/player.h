#ifndef SORVELT_PLAYERS_PLAYER_H
#define SORVELT_PLAYERS_PLAYER_H

#include <cstdint>

#include "engine/board.h"
#include "engine/move_history.h"
#include "engine/types.h"

// A seat of the game. The game writes board, history and disc when it seats
// the player; the player never changes them.
class Player {
  public:
    Player() = default;
    virtual ~Player() = default;

    // Writes only what the player has decided: a square, or true to the flag
    // for a pass.
    virtual void GetMove(Position* position, bool* isPass) = 0;

    virtual void OnMatchBegin() {}
    virtual void OnMatchEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameStop() {}
    virtual void OnGameOver() {}
    virtual void OnUndo() {}
    virtual void OnRedo() {}

    // Hands in a move from outside (null for a pass). Only a person's seat
    // takes one.
    virtual bool SetMove(const Position* position) {
        (void)position;
        return false;
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    IBoard* board = nullptr;
    IMoveHistory* history = nullptr;
    Disc disc = EMPTY;
};

// A person at the console: delivers the move handed in last, exactly once.
class HumanPlayer : public Player {
  public:
    ~HumanPlayer() override = default;
    void GetMove(Position* position, bool* isPass) override;
    bool SetMove(const Position* position) override;

    bool moveReady = false;
    Position pendingPosition;
    bool pendingPass = false;
};

// The base of every computer player, which works its move out itself.
class AIPlayer : public Player {
  public:
    ~AIPlayer() override = default;

    // The most the next moves may take, for a player on a clock; 0 leaves
    // the player its own pace. A player that needs no time ignores it.
    virtual void LimitMoveTime(int64_t micros) { (void)micros; }
};

#endif
