#ifndef SORVELT_AI_SEARCH_SEARCH_TEAM_H
#define SORVELT_AI_SEARCH_SEARCH_TEAM_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "ai/search/bitboard.h"
#include "ai/search/evaluator.h"
#include "ai/search/midgame_search.h"
#include "ai/search/search_clock.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// What the threads searching one root share: which depths they are on, the
// deepest iteration completed, and the positions they are searching now.
class SharedSearch {
  public:
    // The deepest iteration a search may ask for, and one more.
    static constexpr int kDepths = 65;

    // For a new root, searched by `threads` threads, the caller's included.
    void Reset(int threads);

    // Once one of them has searched as deep as asked, or the caller is done,
    // the others stop.
    void Stop() { stop_.store(true, std::memory_order_relaxed); }
    bool Stopped() const { return stop_.load(std::memory_order_relaxed); }
    // The deepest iteration any of them completed: whoever is still on one
    // as shallow gives it up for a deeper one.
    int Completed() const { return completed_.load(std::memory_order_relaxed); }

    // The depth the `helper`-th thread (0 for the one that decides)
    // searches next, up to `last`, its iteration so far being `iteration`
    // (0 before the first); 0 for none. The one that decides goes one ply
    // deeper than the deepest completed, the helpers spread over the next
    // plies, half of the threads one ply deeper, a quarter two, and so on.
    // Past the time for a new iteration, a thread joins the deepest still
    // searched.
    int NextDepth(int helper, int iteration, int last, const SearchClock& clock) const;
    // A thread starts and ends an iteration `depth` plies deep.
    void Enter(int depth) { searching_[depth].fetch_add(1, std::memory_order_relaxed); }
    void Leave(int depth) { searching_[depth].fetch_sub(1, std::memory_order_relaxed); }
    // A completed iteration; `last` when it was as deep as asked.
    void Report(const SearchResult& result, bool last);
    // The deepest completed iteration's result, once the threads are done.
    SearchResult Deepest();

    // Whether a node this many plies above the leaves defers the moves that
    // other threads are on.
    static bool Defers(int depth);
    // Whether some thread is searching the position now: another that meets
    // it as a later move defers it, to search it last.
    bool IsBusy(const Bitboard& b) const;
    // The same as a test of the move picker's; never, without a shared search.
    struct BusyTest {
        const SharedSearch* shared;
        bool operator()(const Bitboard& b) const { return shared != nullptr && shared->IsBusy(b); }
    };

    // Marks a position busy for as long as it lives, unless the shared
    // search is null. A slot holds one position: a second thread's mark, or
    // a colliding one, replaces the first, and only the mark still there is
    // taken away.
    class BusyMark {
      public:
        BusyMark(SharedSearch* shared, const Bitboard& b);
        ~BusyMark();
        BusyMark(const BusyMark&) = delete;
        BusyMark& operator=(const BusyMark&) = delete;

      private:
        std::atomic<uint64_t>* slot_;
        uint64_t key_;
    };

  private:
    // 2^kBusyBits slots for the positions the threads are on, each slot one
    // position's key (0: none). A few hundred are busy at a time.
    static constexpr int kBusyBits = 10;
    static uint64_t BusyKey(const Bitboard& b);
    std::atomic<uint64_t>& BusySlot(uint64_t key) { return busy_[key >> (64 - kBusyBits)]; }

    std::atomic<bool> stop_{false};
    std::atomic<int> completed_{0};
    // How many are on each depth, for the spread of the next ones.
    std::atomic<int> searching_[kDepths] = {};
    int threads_ = 1;
    std::atomic<uint64_t> busy_[size_t{1} << kBusyBits] = {};
    std::mutex mutex_;
    SearchResult deepest_;  // under the mutex
};

// The middle-game search on several threads: the caller's search and one on
// each helper of the pool search the same root on the same table, spread
// over the next few plies (SharedSearch::NextDepth), so that what they store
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
    // The root move every thread searches first (MidgameSearch::Watch).
    void Watch(int square) { watch_ = square; }
    // Stops the caller's search after this many of its nodes (0: no limit):
    // without helpers, the same search on every run.
    void LimitNodes(uint64_t nodes) { nodeLimit_ = nodes; }
    // The nodes of the last search, all threads together.
    uint64_t Nodes() const { return nodes_; }
    // The deepest iteration any thread completed in the last search, and its
    // result (MidgameSearch::LastCompleted).
    int Completed() const { return completed_; }
    const SearchResult& LastCompleted() const { return lastCompleted_; }

  private:
    static void Help(void* team, int helper);

    ThreadPool* pool_;
    TranspositionTable* table_;
    Evaluator evaluator_;
    SelectiveSettings selective_;
    int watch_ = kPass;
    uint64_t nodeLimit_ = 0;
    // What the helpers search, for the time of one Run.
    Bitboard board_;
    int maxDepth_ = 0;
    SearchClock helperClock_;
    SharedSearch shared_;
    std::atomic<uint64_t> helperNodes_{0};
    uint64_t nodes_ = 0;
    int completed_ = 0;
    SearchResult lastCompleted_;
};

#endif
