#ifndef SORVELT_AI_SEARCH_MOVE_PICKER_H
#define SORVELT_AI_SEARCH_MOVE_PICKER_H

#include <cstdint>

#include "ai/search/bitboard.h"

// The moves of one node in the order a search tries them. The table's move,
// when it is legal, comes first and alone: the rest are ordered only once it
// has been searched, so that a node it cuts off saves the ordering. The rest
// go by falling key, a move of equal key behind those before it, so the
// order is the same on every run. With a test for busy positions, a later
// move whose position another thread is on waits for a second round, so that
// the threads spread over the siblings.
class MovePicker {
  public:
    // `moves`: the node's legal squares, at least one. `first`: the table's
    // move, or kPass.
    MovePicker(const Bitboard& b, uint64_t moves, int first) : board_(b), moves_(moves) {
        if (first != kPass && (moves & Bit(first)) != 0) {
            squares_[0] = first;
            flips_[0] = ::Flips(first, b.player, b.opponent);
            first_ = first;
            count_ = 1;
        }
    }
    MovePicker(const MovePicker&) = delete;
    MovePicker& operator=(const MovePicker&) = delete;

    // Whether every move is in the list; before, only the table's is, if
    // any.
    bool Ordered() const { return ordered_; }
    // Puts every move in the list, the table's first and the others by
    // `keyOf(square, flips)`, higher first; nothing once they are there.
    template <class KeyOf>
    void Order(KeyOf keyOf) {
        if (ordered_) {
            return;
        }
        // The table's move stays in front of any key.
        const int front = count_;
        for (uint64_t m = moves_ & ~(first_ != kPass ? Bit(first_) : 0); m != 0; m &= m - 1) {
            const int square = FirstSquare(m);
            const uint64_t f = ::Flips(square, board_.player, board_.opponent);
            Insert(square, f, keyOf(square, f), front);
        }
        ordered_ = true;
    }
    int Count() const { return count_; }
    const int* Squares() const { return squares_; }
    const uint64_t* Flips() const { return flips_; }

    // The index of the next move to search and its position; false when
    // every move in the list has been handed out. `busy(child)` tells
    // whether another thread is on a position: such a later move is handed
    // out again after the others.
    template <class Busy>
    bool Next(int* index, Bitboard* child, Busy busy) {
        while (next_ < count_ + deferredCount_) {
            const bool again = next_ >= count_;
            *index = again ? deferred_[next_ - count_] : next_;
            ++next_;
            *child = Play(board_, squares_[*index], flips_[*index]);
            if (again || *index == 0 || !busy(*child)) {
                return true;
            }
            deferred_[deferredCount_++] = *index;
        }
        return false;
    }
    bool Next(int* index, Bitboard* child) {
        return Next(index, child, [](const Bitboard&) { return false; });
    }

  private:
    void Insert(int square, uint64_t f, int key, int front) {
        int i = count_++;
        while (i > front && keys_[i - 1] < key) {
            squares_[i] = squares_[i - 1];
            flips_[i] = flips_[i - 1];
            keys_[i] = keys_[i - 1];
            --i;
        }
        squares_[i] = square;
        flips_[i] = f;
        keys_[i] = key;
    }

    const Bitboard board_;
    const uint64_t moves_;
    int first_ = kPass;  // the table's move when it is legal
    bool ordered_ = false;
    int count_ = 0;
    int squares_[kMaxMoves];
    uint64_t flips_[kMaxMoves];
    int keys_[kMaxMoves];
    int next_ = 0;
    int deferred_[kMaxMoves];
    int deferredCount_ = 0;
};

#endif
