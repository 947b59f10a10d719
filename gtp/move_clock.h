#ifndef SORVELT_GTP_MOVE_CLOCK_H
#define SORVELT_GTP_MOVE_CLOCK_H

#include <cstdint>

// One side's clock as the controller sets it (time_settings, time_left) and
// as the side's own moves use it up: main time, then periods of byo-yomi
// time for a number of moves each.
class MoveClock {
  public:
    // The protocol's no-limit case (byo-yomi time without moves) lifts the
    // limit, and so does no time at all (0 0 0), which no game could use.
    void Set(int64_t mainMicros, int64_t byoYomiMicros, int32_t byoYomiMoves);
    // What the controller says is left: time, and moves of the period (0 in
    // main time).
    void SetLeft(int64_t leftMicros, int32_t movesLeft);
    void Unlimit() { limited_ = false; }

    // The time the next move may take, planned over the side's own moves
    // still to come (about half the empty squares) or the moves of the
    // period; 0 when there is no limit. Never more than is left, but at
    // least a millisecond.
    int64_t MoveBudget(int32_t emptySquares) const;
    // After a move of this side that took `micros`.
    void Spend(int64_t micros);

    bool limited() const { return limited_; }

  private:
    bool limited_ = false;
    int64_t byoYomiMicros_ = 0;
    int32_t byoYomiMoves_ = 0;
    int64_t leftMicros_ = 0;
    int32_t movesLeft_ = 0;
};

#endif
