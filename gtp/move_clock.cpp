#include "gtp/move_clock.h"

namespace {

// Kept back from every budget: the answer's way through the pipes, the
// program's own work around the search and a busy machine.
constexpr int64_t kReserveMicros = 50000;
// Nothing is searched in less; a player without time left still answers.
constexpr int64_t kLeastBudgetMicros = 1000;

}  // namespace

void MoveClock::Set(int64_t mainMicros, int64_t byoYomiMicros, int32_t byoYomiMoves) {
    limited_ = (mainMicros > 0 || byoYomiMicros > 0) && !(byoYomiMicros > 0 && byoYomiMoves == 0);
    byoYomiMicros_ = byoYomiMicros;
    byoYomiMoves_ = byoYomiMoves;
    if (mainMicros > 0 || byoYomiMoves == 0) {
        leftMicros_ = mainMicros;
        movesLeft_ = 0;
    } else {
        leftMicros_ = byoYomiMicros;
        movesLeft_ = byoYomiMoves;
    }
}

void MoveClock::SetLeft(int64_t leftMicros, int32_t movesLeft) {
    limited_ = true;
    leftMicros_ = leftMicros;
    movesLeft_ = movesLeft;
}

int64_t MoveClock::MoveBudget(int32_t emptySquares) const {
    if (!limited_) {
        return 0;
    }
    int64_t moves = movesLeft_ > 0 ? movesLeft_ : (emptySquares + 1) / 2;
    if (moves < 1) {
        moves = 1;
    }
    const int64_t reserve = kReserveMicros < leftMicros_ / 2 ? kReserveMicros : leftMicros_ / 2;
    const int64_t budget = (leftMicros_ - reserve) / moves;
    return budget > kLeastBudgetMicros ? budget : kLeastBudgetMicros;
}

void MoveClock::Spend(int64_t micros) {
    leftMicros_ -= micros;
    if (movesLeft_ > 0) {
        if (--movesLeft_ == 0) {
            leftMicros_ = byoYomiMicros_;
            movesLeft_ = byoYomiMoves_;
        }
    } else if (leftMicros_ <= 0 && byoYomiMoves_ > 0) {
        leftMicros_ += byoYomiMicros_;
        movesLeft_ = byoYomiMoves_;
    }
}
