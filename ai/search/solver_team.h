#ifndef SORVELT_AI_SEARCH_SOLVER_TEAM_H
#define SORVELT_AI_SEARCH_SOLVER_TEAM_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "ai/search/bitboard.h"
#include "ai/search/endgame_solver.h"
#include "ai/search/evaluator.h"
#include "ai/search/search_clock.h"
#include "ai/search/split_point.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// The exact solve on several threads: the caller's solver and one on each
// helper of the pool, sharing the table. A node with many empty squares
// offers its later children to the helpers, who join it whenever they run
// out of work (young brothers wait: the first child is searched alone,
// since it cuts off most often; only the upper nodes of a selective pass
// share it too).
// Every node still returns a true bound, so the score is the same for any
// number of threads; the nodes and, among moves of equal score, the move may
// differ. Without helpers the solve is the single solver's, node for node.
class SolverTeam {
  public:
    // The pool may be null or have no helpers; the table may be null. The
    // evaluation orders the moves of every solver of the team
    // (endgame_solver.h).
    SolverTeam(ThreadPool* pool, TranspositionTable* table, const Evaluator& evaluator)
        : pool_(pool), table_(table), evaluator_(evaluator) {}

    SolveResult Solve(const Bitboard& b, const SearchClock& clock = SearchClock());
    // Stops the solve after about this many nodes of the caller's solver (0:
    // no limit; endgame_solver.h).
    void LimitNodes(uint64_t nodes) { nodeLimit_ = nodes; }
    // The nodes of the last solve, all threads together.
    uint64_t Nodes() const { return nodes_; }

    // Counts how long each thread waits for work in the solves that follow:
    // off by default.
    void CountIdle(bool on) { countIdle_ = on; }
    // The share of the last solve's time that thread `thread` spent waiting
    // (0 to 1); 0 when not counted.
    double IdleShare(int thread) const;
    int Threads() const { return threads_; }
    // How many bounds a selective pass tests at once (pass_probes.h).
    int Probes() const { return probes_; }

    // For the solvers of the team.
    bool HasIdle() const { return idle_.load(std::memory_order_relaxed) > 0; }
    // Whether at least two fifths of the helpers wait for work.
    bool ManyIdle() const { return idle_.load(std::memory_order_relaxed) >= manyIdle_; }
    // Offers the rest of `split`'s children to idle helpers; false, and
    // nothing offered, when no slot is left.
    bool Open(SplitPoint* split);
    // Once its owner has taken what it could of `split`'s children: helps
    // below it until every helper has left, then withdraws it.
    void Close(EndgameSolver* owner, SplitPoint* split);
    // Whether a solver working below `chain` is to stop.
    bool Stops(const SplitPoint* chain) const {
        return abort_.load(std::memory_order_relaxed) || (chain != nullptr && chain->Stops());
    }
    void Abort() { abort_.store(true, std::memory_order_relaxed); }
    const SearchClock* Clock() const { return clock_; }
    // How sure the searches are in the pass the caller's solver is in
    // (endgame_solver.h); set while no split point is open.
    void SetSelectivity(int selectivity) {
        selectivity_.store(selectivity, std::memory_order_relaxed);
    }
    int Selectivity() const { return selectivity_.load(std::memory_order_relaxed); }

  private:
    static void Help(void* team, int helper);
    void HelpUntilDone(EndgameSolver* helper);
    // Waits for a change under the lock, spinning a while before it sleeps;
    // the time counts as idle when asked.
    void Wait(std::unique_lock<std::mutex>* lock, int thread);
    // Under the lock: wakes the waiting threads.
    void Changed();
    // The split point with work left and most empty squares, at or below
    // `within` when it is given. Under the lock.
    SplitPoint* FindWork(const SplitPoint* within) const;

    // Split points at once: each thread owns those on its path alone, a
    // few; a node that finds none free searches its children itself.
    static constexpr int kMaxSplitPoints = 4 * kMaxThreads;

    ThreadPool* pool_;
    TranspositionTable* table_;
    Evaluator evaluator_;
    const SearchClock* clock_ = nullptr;
    uint64_t nodeLimit_ = 0;
    uint64_t nodes_ = 0;
    int threads_ = 1;
    int probes_ = 1;
    int manyIdle_ = 1;
    bool countIdle_ = false;
    int64_t solveNanos_ = 0;
    // Each thread's own, on a line of its own.
    struct alignas(kCacheLine) IdleCount {
        std::atomic<int64_t> nanos{0};
    };
    IdleCount idleNanos_[kMaxThreads];
    std::atomic<uint64_t> helperNodes_{0};
    // Read at every node: apart from the counters that change at every
    // hand-out.
    alignas(kCacheLine) std::atomic<bool> abort_{false};
    std::atomic<int> selectivity_{EndgameSolver::kExactSelectivity};
    alignas(kCacheLine) std::atomic<int> idle_{0};
    // Counts the changes, so that a spinning thread sees one without the
    // lock; written under it.
    alignas(kCacheLine) std::atomic<uint64_t> changes_{0};
    // Guards the list of split points and the waits; each split point
    // guards its own children.
    alignas(kCacheLine) std::mutex mutex_;
    std::condition_variable changed_;
    // Under the lock:
    SplitPoint* active_[kMaxSplitPoints] = {};
    int activeCount_ = 0;
    bool done_ = false;
    int sleepers_ = 0;  // threads asleep in changed_
};

#endif
