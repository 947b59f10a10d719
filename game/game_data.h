#ifndef SORVELT_GAME_GAME_DATA_H
#define SORVELT_GAME_GAME_DATA_H

#include "engine/board.h"
#include "engine/move_history.h"

// The board and history of one game. Every change goes through here so that
// the board always shows the start with the live records played on it.
class GameData {
  public:
    // A part that could not be allocated stays null, and every operation
    // then answers false.
    GameData();
    virtual ~GameData();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    bool Reset();
    // position null is a pass, accepted only when disc has no legal square.
    bool PlayOrPass(const Position* position, Disc disc);
    bool UndoLast();
    bool RedoNext();
    // A position of its own in place of the start, on an empty history: the
    // squares a1, b1, ..., h1, a2, ..., h8.
    bool SetUp(const Disc squares[kSquareCount]);

    Board* board;
    MoveHistory* history;
};

#endif
