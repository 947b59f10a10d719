#ifndef SORVELT_TOOLS_SOLVE_LINES_H
#define SORVELT_TOOLS_SOLVE_LINES_H

#include <istream>
#include <ostream>

#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// Solves each position line of `in` exactly (see position_line.h) and writes
// one line per position to `out`: the best move, the final disc difference
// for the side to move, the nodes, the time and the threads. A malformed line gets its
// number and what is wrong on `err`, and the next lines are still solved.
// Blank lines and lines starting with # are skipped. With `check`, each score
// is computed again by plain alpha-beta and compared. Returns 0 when every
// line was solved (and agreed), 1 otherwise. The solves run on the caller's
// thread and the pool's helpers, when a pool is given.
int SolveLines(std::istream& in, std::ostream& out, std::ostream& err, TranspositionTable* table,
               bool check, ThreadPool* pool = nullptr);

#endif
