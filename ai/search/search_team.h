#ifndef SORVELT_AI_SEARCH_SEARCH_TEAM_H
#define SORVELT_AI_SEARCH_SEARCH_TEAM_H

#include <atomic>
#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/evaluator.h"
#include "ai/search/midgame_search.h"
#include "ai/search/search_clock.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// The middle-game search on several threads: the caller's search and one on
// each helper of the pool search the same root on the same table, spread
// over the next few plies (MidgameSearch::Share), so that what they store
// sorts the moves and cuts the trees of the others, and each moves on as
// soon as any of them has completed an iteration as deep as its own. The
// move is that of the deepest iteration any of them completed, or the
// caller's when it got as deep; all stop with the caller's, or when one has
// searched as deep as asked. Without helpers the search is the single
// one's, node for node.
class SearchTeam {
  public:
    // The pool may be null or have no helpers; the table may be null.
    SearchTeam(ThreadPool* pool, TranspositionTable* table,
               const Evaluator& evaluator = Evaluator())
        : pool_(pool), table_(table), evaluator_(evaluator) {}

    SearchResult Run(const Bitboard& b, int maxDepth, const SearchClock& clock);
    // Multi-ProbCut for every thread.
    void SetSelective(const SelectiveSettings& selective) { selective_ = selective; }
    // The nodes of the last search, all threads together.
    uint64_t Nodes() const { return nodes_; }
    // The deepest iteration any thread completed in the last search.
    int Completed() const { return completed_; }

  private:
    static void Help(void* team, int helper);

    ThreadPool* pool_;
    TranspositionTable* table_;
    Evaluator evaluator_;
    SelectiveSettings selective_;
    // What the helpers search, for the time of one Run.
    Bitboard board_;
    int maxDepth_ = 0;
    SearchClock helperClock_;
    SharedSearch shared_;
    std::atomic<uint64_t> helperNodes_{0};
    uint64_t nodes_ = 0;
    int completed_ = 0;
};

#endif
