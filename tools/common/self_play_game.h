#ifndef SORVELT_TOOLS_COMMON_SELF_PLAY_GAME_H
#define SORVELT_TOOLS_COMMON_SELF_PLAY_GAME_H

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/transposition_table.h"

// A game of the search player against itself after a random opening, every
// later move searched to a fixed depth without a clock: the game depends on
// its random draws alone.
struct SelfPlayRules {
    int fewestRandomPlies = 4;
    int mostRandomPlies = 20;
    int depth = 4;
    // Whether each move's search starts on a cleared table; else the table
    // is cleared once, before the first move.
    bool clearEveryMove = false;
};

struct PlayedPosition {
    Bitboard board;
    int ply;  // the moves and passes before it
};

struct SelfPlayGame {
    // Every position at which the side to move has a move, in turn.
    std::vector<PlayedPosition> positions;
    // The first plies, a pass counting as one, are random.
    int randomPlies = 0;
};

// The random numbers come from `draw`, so that each tool keeps the games its
// seeds have always given: the first draw sets the number of random plies
// (its remainder by the size of the range), each later one picks a random
// move (its remainder by the number of moves, the squares in order). By the
// pattern weights, or the hand-set evaluation where they are null; the table
// may be null.
SelfPlayGame PlaySelfPlayGame(const SelfPlayRules& rules, const std::function<uint64_t()>& draw,
                              const PatternWeights* patterns, TranspositionTable* table);

#endif
