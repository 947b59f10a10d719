/*
 * Shares one node's remaining children among threads. Take hands out a child and Report merges its
 * value, both under the node's lock, while atomics mirror the bound and the remaining work for
 * readers without it. Stops carries a cutoff down to nested split points.
 */
#include "ai/search/split_point.h"

SplitPoint::SplitPoint(SplitPoint* parent, const Bitboard& board, int empties, const int* squares,
                       const uint64_t* flips, int count, int next, int alpha, int beta, int best,
                       int bestMove)
    : parent_(parent),
      board_(board),
      empties_(empties),
      squares_(squares),
      flips_(flips),
      count_(count),
      beta_(beta),
      sharedAlpha_(alpha),
      next_(next),
      alpha_(alpha),
      best_(best),
      bestMove_(bestMove),
      open_(next < count) {}

bool SplitPoint::Take(Bitboard* child, int* index, int* alpha) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stops takes no lock, so calling it with mutex_ held cannot deadlock.
    if (next_ >= count_ || Stops()) {
        return false;
    }
    *index = next_++;
    if (next_ == count_) {
        open_.store(false, std::memory_order_relaxed);
    }
    *alpha = alpha_;
    *child = Play(board_, squares_[*index], flips_[*index]);
    return true;
}

void SplitPoint::Report(int index, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A tie keeps the move reported earlier.
    if (value <= best_) {
        return;
    }
    best_ = value;
    bestMove_ = squares_[index];
    // With alpha 10 and beta 20, a 12 raises the bound and a 20 also cuts off.
    if (value > alpha_) {
        alpha_ = value;
        sharedAlpha_.store(value, std::memory_order_relaxed);
        if (value >= beta_) {
            cutoff_.store(true, std::memory_order_relaxed);
            open_.store(false, std::memory_order_relaxed);
        }
    }
}

bool SplitPoint::Stops() const {
    for (const SplitPoint* p = this; p != nullptr; p = p->parent_) {
        if (p->cutoff_.load(std::memory_order_relaxed)) {
            return true;
        }
    }
    return false;
}
