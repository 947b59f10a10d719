#include "ai/search/transposition_table.h"

#include <gtest/gtest.h>

namespace {

TEST(TranspositionTable, ForgetsEverythingAtEachClear) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(4));
    // More clears than a generation counter of a byte has values: a stale
    // entry must never come back, nor an entry never stored (all zero, like
    // the empty board's).
    const Bitboard empty;
    for (int round = 0; round < 600; ++round) {
        const Bitboard b{uint64_t{1} << (round % 64), static_cast<uint64_t>(round) << 8};
        TTEntry e;
        ASSERT_FALSE(table.Find(b, &e)) << round;
        ASSERT_FALSE(table.Find(empty, &e)) << round;
        table.Store(b, 5, -3, 7, 12);
        ASSERT_TRUE(table.Find(b, &e)) << round;
        EXPECT_EQ(e.lower, -3);
        EXPECT_EQ(e.upper, 7);
        EXPECT_EQ(e.move, 12);
        table.Clear();
    }
}

TEST(TranspositionTable, KeepsTwoPositionsOfABucketUntilCleared) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(0));  // one bucket: every position meets there
    const Bitboard deep{1, 2};
    const Bitboard shallow{4, 8};
    table.Store(deep, 9, 0, 0, 1);
    table.Store(shallow, 3, 0, 0, 2);
    TTEntry e;
    ASSERT_TRUE(table.Find(deep, &e));
    ASSERT_TRUE(table.Find(shallow, &e));
    table.Clear();
    // After a clear the bucket is empty again: the newest goes first.
    table.Store(shallow, 3, 0, 0, 2);
    table.Store(Bitboard{16, 32}, 1, 0, 0, 3);
    EXPECT_FALSE(table.Find(deep, &e));
    EXPECT_TRUE(table.Find(shallow, &e));
    EXPECT_TRUE(table.Find(Bitboard{16, 32}, &e));
}

}  // namespace
