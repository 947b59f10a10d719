// How much of a clock the next move may take.
#include <gtest/gtest.h>

#include "gtp/move_clock.h"

namespace {

// The clock's amounts are in microseconds.
constexpr int64_t kSecond = 1000000;

TEST(GtpMoveClock, PlansTheTimeLeftOverTheMovesToComeAndKeepsSomeBack) {
    MoveClock clock;
    EXPECT_EQ(clock.MoveBudget(60), 0) << "no clock set";
    clock.Set(30 * kSecond, 0, 0);
    // For 59 the time is split into 30 shares, for 1 it stays whole. Here 29950000 / 30 gives
    // 998333.
    EXPECT_EQ(clock.MoveBudget(59), (30 * kSecond - 50000) / 30);
    EXPECT_EQ(clock.MoveBudget(1), 30 * kSecond - 50000);
    clock.SetLeft(2 * kSecond, 5);
    // A stated number of moves replaces the estimate: 1950000 / 5 is 390000, whatever the
    // argument.
    EXPECT_EQ(clock.MoveBudget(40), (2 * kSecond - 50000) / 5);
    clock.SetLeft(60000, 0);
    // Holding back the full 50000 would leave only 10000 of 60000, so half is used instead.
    EXPECT_EQ(clock.MoveBudget(1), 30000) << "half kept back when little is left";
    clock.SetLeft(0, 0);
    EXPECT_EQ(clock.MoveBudget(10), 1000) << "out of time, the least budget";
    clock.Set(0, 10 * kSecond, 0);
    EXPECT_EQ(clock.MoveBudget(10), 0) << "byo-yomi time without moves: no limit";
    clock.SetLeft(kSecond, 0);
    // Set discards the second left by the call before it; the SetLeft that follows brings a limit
    // back.
    clock.Set(0, 0, 0);
    EXPECT_EQ(clock.MoveBudget(10), 0) << "no time at all: no limit";
    clock.SetLeft(kSecond, 0);
    EXPECT_GT(clock.MoveBudget(10), 0);
    clock.Unlimit();
    EXPECT_EQ(clock.MoveBudget(10), 0);
}

TEST(GtpMoveClock, SpendsMainTimeThenPeriodsOfByoYomi) {
    MoveClock clock;
    clock.Set(kSecond, 10 * kSecond, 2);
    clock.Spend(kSecond / 2);
    EXPECT_EQ(clock.MoveBudget(1), kSecond / 2 - 50000);
    clock.Spend(kSecond);  // main time is over: a period of two moves begins
    // The half second beyond main time is charged to the first period, but that move is not one of
    // its two: 9450000 / 2 is 4725000.
    EXPECT_EQ(clock.MoveBudget(1), (10 * kSecond - kSecond / 2 - 50000) / 2);
    clock.Spend(kSecond);
    EXPECT_EQ(clock.MoveBudget(1), 10 * kSecond - kSecond / 2 - kSecond - 50000);
    clock.Spend(kSecond);  // the period's moves are made: a new one
    // The unused 7.5 seconds are not carried into the new period.
    EXPECT_EQ(clock.MoveBudget(1), (10 * kSecond - 50000) / 2);
    clock.Set(0, 4 * kSecond, 4);
    EXPECT_EQ(clock.MoveBudget(60), (4 * kSecond - 50000) / 4) << "byo-yomi from the start";
}

}  // namespace
