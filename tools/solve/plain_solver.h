#ifndef SORVELT_TOOLS_SOLVE_PLAIN_SOLVER_H
#define SORVELT_TOOLS_SOLVE_PLAIN_SOLVER_H

#include <cstdint>

#include "ai/search/bitboard.h"

// The exact final disc difference by plain alpha-beta with a full window:
// fewest replies first away from the end, no table, no other cut-off. Slow,
// and written apart from the solver, so that it can check the solver.
int PlainSolve(const Bitboard& b, uint64_t* nodes);

#endif
