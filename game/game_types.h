#ifndef SORVELT_GAME_GAME_TYPES_H
#define SORVELT_GAME_GAME_TYPES_H

#include <cstdint>

#include "engine/types.h"

// The kind of a seat; 0 means not chosen.
enum PlayerKind : int32_t {
    HUMAN = 1,
    AI = 2,
};

struct PlayerConfig {
    PlayerKind kind = static_cast<PlayerKind>(0);
    int32_t aiId = 0;  // catalogue number, meaningful for AI seats only
};

enum GameState : int32_t {
    WAIT_PLAYERS = 1,
    READY = 2,
    BLACK_TURN = 3,
    WHITE_TURN = 4,
    GAME_OVER = 5,
};

// The colour whose turn the state is; EMPTY when it is no turn.
inline Disc TurnColour(GameState state) {
    return state == BLACK_TURN ? BLACK : state == WHITE_TURN ? WHITE : EMPTY;
}

#endif
