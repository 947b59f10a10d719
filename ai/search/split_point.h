#ifndef SORVELT_AI_SEARCH_SPLIT_POINT_H
#define SORVELT_AI_SEARCH_SPLIT_POINT_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "ai/search/bitboard.h"

// What the processors share apart: fields written by one thread and read by
// others at every node sit on lines of their own.
constexpr size_t kCacheLine = 64;

// A node whose later children several solvers share, once its first child
// has been searched. It lives on its owner's stack until every solver that
// joined it has left. Its children are handed out and their values taken in
// under its own lock, so that the split points of a team never wait on each
// other.
class alignas(kCacheLine) SplitPoint {
  public:
    // `parent` is the split point its owner was working for, or null. The
    // children (squares and flips, in the owner's order) from `next` on are
    // to be searched; `best` and `bestMove` are what the owner found so far.
    SplitPoint(SplitPoint* parent, const Bitboard& board, int empties, const int* squares,
               const uint64_t* flips, int count, int next, int alpha, int beta, int best,
               int bestMove);
    SplitPoint(const SplitPoint&) = delete;
    SplitPoint& operator=(const SplitPoint&) = delete;

    const SplitPoint* Parent() const { return parent_; }
    int Empties() const { return empties_; }
    int Beta() const { return beta_; }

    // Hands out the next child: the position, its index and the best bound
    // known now; false when none is left or the split point has been cut off.
    bool Take(Bitboard* child, int* index, int* alpha);
    // The value of a child handed out by Take.
    void Report(int index, int value);
    // The best bound its searchers know at this moment: a child that began
    // with a lower one may use it before a search again with a wider window.
    int Alpha() const { return sharedAlpha_.load(std::memory_order_relaxed); }
    // Whether children are still to be handed out (a hint, without the lock).
    bool HasWork() const { return open_.load(std::memory_order_relaxed); }
    // Whether it or a split point above it was cut off: its searchers stop.
    bool Stops() const;

    // Under the team's lock: the solvers in it besides the owner.
    void Join() { helpers_.fetch_add(1, std::memory_order_relaxed); }
    // Returns whether it was the last helper to leave.
    bool Leave() { return helpers_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    int Helpers() const { return helpers_.load(std::memory_order_acquire); }

    // Once every searcher has left.
    int Best() const { return best_; }
    int BestMove() const { return bestMove_; }

  private:
    // Read at every node of its searchers: kept off the cache line that
    // taking a child and reporting its value write, which would otherwise
    // be fetched again at each node (on 15 threads, a third of the time).
    SplitPoint* const parent_;
    const Bitboard board_;
    const int empties_;
    const int* const squares_;
    const uint64_t* const flips_;
    const int count_;
    const int beta_;
    // Set once a child cuts off: its siblings stop.
    std::atomic<bool> cutoff_{false};
    std::atomic<int> sharedAlpha_;

    alignas(kCacheLine) std::mutex mutex_;
    // Under the lock:
    int next_;
    int alpha_;
    int best_;
    int bestMove_;

    std::atomic<bool> open_;
    std::atomic<int> helpers_{0};
};

#endif
