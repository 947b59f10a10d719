#ifndef SORVELT_TOOLS_SOLVE_SOLVE_LINES_H
#define SORVELT_TOOLS_SOLVE_SOLVE_LINES_H

#include <cstdio>

#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"
#include "tools/solve/solve_options.h"

// Solves each position line of `in` (see position_line.h) and writes one line
// per position to `out`: the best move, the final disc difference for the
// side to move, the nodes, the time and the threads. A malformed line, or one
// longer than the reader takes, gets its number and what is wrong on `err`,
// and the next lines are still solved. Blank lines and lines starting with #
// are skipped. With options.check, each exact score is computed again by
// plain alpha-beta and compared; with options.seconds or options.nodes, a
// solve that does not end within them gives the search player's move and
// estimate instead, in discs, marked as not exact.
// Returns a status of tool_status.h; a failed read or write stops at once,
// with one line on `err`. The solves run on the caller's thread and the
// pool's helpers, when a pool is given.
int SolveLines(FILE* in, FILE* out, FILE* err, TranspositionTable* table,
               const SolveOptions& options, ThreadPool* pool = nullptr);

#endif
