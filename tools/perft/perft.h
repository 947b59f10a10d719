#ifndef SORVELT_TOOLS_PERFT_PERFT_H
#define SORVELT_TOOLS_PERFT_PERFT_H

#include <cstdint>

#include "engine/board.h"

// Counts the leaves of the game tree below the position, disc to move. A pass
// uses up one ply; a position where neither colour can move is one leaf at
// whatever depth it is reached. Every move is played and taken back, so the
// board ends as it began. False when the engine ran out of memory.
bool Perft(Board* board, Disc disc, int depth, uint64_t* leaves);

#endif
