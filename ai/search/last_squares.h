#ifndef SORVELT_AI_SEARCH_LAST_SQUARES_H
#define SORVELT_AI_SEARCH_LAST_SQUARES_H

#include <cstdint>

#include "ai/search/bitboard.h"

// Below this many empty squares the solve walks the empty squares directly,
// odd regions first, without move lists or the table.
constexpr int kLastSquaresEmpties = 6;

// The squares of the quadrants that hold an odd number of empty squares: a
// move there tends to keep the last move of the region.
uint64_t OddRegions(uint64_t empties);

// The exact score of a position with 1 to kLastSquaresEmpties empty squares
// when it lies inside (alpha, beta), otherwise a bound on the side it fell
// (fail-soft). `odd` is OddRegions of its empty squares; each position
// visited adds one to *nodes. Solvers for 1, 2 and 3 empty squares of their
// own, with no loop over the squares, do the last plies.
int SolveLastSquares(const Bitboard& b, int alpha, int beta, int empties, uint64_t odd,
                     uint64_t* nodes);

#endif
