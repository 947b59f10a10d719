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
        ASSERT_EQ(table.Find(b), nullptr) << round;
        ASSERT_EQ(table.Find(empty), nullptr) << round;
        table.Store(b, 5, -3, 7, 12);
        const TTEntry* e = table.Find(b);
        ASSERT_NE(e, nullptr) << round;
        EXPECT_EQ(e->lower, -3);
        EXPECT_EQ(e->upper, 7);
        EXPECT_EQ(e->move, 12);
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
    ASSERT_NE(table.Find(deep), nullptr);
    ASSERT_NE(table.Find(shallow), nullptr);
    table.Clear();
    // After a clear the bucket is empty again: the newest goes first.
    table.Store(shallow, 3, 0, 0, 2);
    table.Store(Bitboard{16, 32}, 1, 0, 0, 3);
    EXPECT_EQ(table.Find(deep), nullptr);
    EXPECT_NE(table.Find(shallow), nullptr);
    EXPECT_NE(table.Find(Bitboard{16, 32}), nullptr);
}

}  // namespace
