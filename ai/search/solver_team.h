#ifndef SORVELT_AI_SEARCH_SOLVER_TEAM_H
#define SORVELT_AI_SEARCH_SOLVER_TEAM_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "ai/search/bitboard.h"
#include "ai/search/endgame_solver.h"
#include "ai/search/search_clock.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// A node whose later children several solvers share, once its first child
// has been searched. It lives on its owner's stack until every solver that
// joined it has left.
struct SplitPoint {
    SplitPoint* parent = nullptr;  // the split point the owner was working for
    Bitboard board;
    int empties = 0;
    int beta = 0;
    const int* squares = nullptr;  // the children, in the owner's order
    const uint64_t* flips = nullptr;
    int count = 0;
    // Under the team's lock:
    int next = 0;  // the next child to hand out
    int alpha = 0;
    int best = 0;
    int bestMove = kPass;
    int helpers = 0;  // solvers in it besides the owner
    // Set once a child cuts off: its siblings stop.
    std::atomic<bool> cutoff{false};
};

// The exact solve on several threads: the caller's solver and one on each
// helper of the pool, sharing the table. A node with many empty squares
// hands its later children to the helpers that are idle (young brothers
// wait: the first child is searched alone, since it cuts off most often).
// Every node still returns a true bound, so the score is the same for any
// number of threads; the nodes and, among moves of equal score, the move may
// differ. Without helpers the solve is the single solver's, node for node.
class SolverTeam {
  public:
    // The pool may be null or have no helpers.
    explicit SolverTeam(ThreadPool* pool) : pool_(pool) {}

    // The table may be null; the clock may be null (no limit).
    SolveResult Solve(const Bitboard& b, TranspositionTable* table, const SearchClock* clock);
    // The nodes of the last solve, all threads together.
    uint64_t Nodes() const { return nodes_; }

    // For the solvers of the team.
    bool HasIdle() const { return idle_.load(std::memory_order_relaxed) > 0; }
    // Shares the rest of `split`'s children with idle helpers and searches
    // them with them; false, having searched nothing, when no slot is left.
    bool Split(EndgameSolver* owner, SplitPoint* split);
    // Whether a solver working below `chain` is to stop.
    bool Stops(const SplitPoint* chain) const;
    void Abort() { abort_.store(true, std::memory_order_relaxed); }

  private:
    static void Help(void* team, int helper);
    void HelpUntilDone(EndgameSolver* helper);
    void Work(EndgameSolver* solver, SplitPoint* split);
    // The split point with work left and most empty squares, at or below
    // `within` when it is given. Under the lock.
    SplitPoint* FindWork(const SplitPoint* within) const;

    // Split points at once: each thread owns those on its path alone, a
    // few; a node that finds none free searches its children itself.
    static constexpr int kMaxSplitPoints = 4 * kMaxThreads;

    ThreadPool* pool_;
    TranspositionTable* table_ = nullptr;
    const SearchClock* clock_ = nullptr;
    uint64_t nodes_ = 0;
    std::atomic<uint64_t> helperNodes_{0};
    std::atomic<int> idle_{0};
    std::atomic<bool> abort_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    // Under the lock:
    SplitPoint* active_[kMaxSplitPoints] = {};
    int activeCount_ = 0;
    bool done_ = false;
};

#endif
