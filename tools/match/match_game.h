#ifndef SORVELT_TOOLS_MATCH_MATCH_GAME_H
#define SORVELT_TOOLS_MATCH_MATCH_GAME_H

#include <cstdint>
#include <functional>
#include <random>

#include "engine/board.h"
#include "players/player.h"

// How one game between two computer players went.
struct GameRecord {
    int32_t black = 0;  // discs at the end
    int32_t white = 0;
    bool refused = false;               // a player wrote no move, or an illegal one
    int moves[2] = {0, 0};              // moves (not passes) of black and white
    int64_t longestMicros[2] = {0, 0};  // the longest single move of each
    int64_t totalMicros[2] = {0, 0};
};

// Plays a whole game on a fresh engine board, black first, after
// `randomPlies` random opening moves drawn from `rng`. Each player is seated
// with the board and its colour; every move it names is checked by the board
// before it is played. `onTurn`, when given, sees the board before each move.
using TurnWatcher = std::function<void(const Board& board, Disc toMove)>;
GameRecord PlayGame(AIPlayer* black, AIPlayer* white, int randomPlies, std::mt19937* rng,
                    const TurnWatcher& onTurn = nullptr);

#endif
