#ifndef SORVELT_COACH_SEARCH_TOOLS_H
#define SORVELT_COACH_SEARCH_TOOLS_H

#include <atomic>
#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/search_clock.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// What the coach's searches share, made once: the threads and the two
// tables, one for the selective searches and one for the exact solves,
// whose scores are on other scales. One analysis or hint at a time uses
// them.
class SearchTools {
  public:
    // Starts `threads` threads in all (0: one a processor this process may
    // use) and makes the tables; false when out of memory.
    bool Prepare(int threads);

    ThreadPool* Pool() { return &pool_; }
    TranspositionTable* Midgame() { return &midgame_; }
    TranspositionTable* Endgame() { return &endgame_; }

  private:
    ThreadPool pool_;
    TranspositionTable midgame_;
    TranspositionTable endgame_;
};

// A position's exact value for its side to move, in discs: solved on the
// tools' threads, through a pass, or the final count of a finished game.
// False when the clock stopped the solve first; the nodes are added to
// *nodes.
bool SolveExactly(SearchTools* tools, const Bitboard& b, const SearchClock& clock, int* value,
                  uint64_t* nodes);

#endif
