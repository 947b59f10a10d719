#ifndef SORVELT_TOOLS_PLAIN_SOLVER_H
#define SORVELT_TOOLS_PLAIN_SOLVER_H

#include <cstdint>

#include "ai/search/bitboard.h"

// The exact final disc difference by plain alpha-beta: squares in board
// order, no table, no ordering, no cut-off but alpha-beta's own. Slow, and
// for that reason the check of the real solver.
int PlainSolve(const Bitboard& b, uint64_t* nodes);

#endif
