#include "ai/search/transposition_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

namespace {

TEST(TranspositionTable, ForgetsEverythingAtEachClear) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(4));
    // More clears than the generation counter has values: a stale
    // entry must never come back, nor an entry never stored (all zero, like
    // the empty board's).
    const Bitboard empty;
    for (int round = 0; round < 2100; ++round) {
        const Bitboard b{uint64_t{1} << (round % 64), static_cast<uint64_t>(round) << 8};
        TTEntry e;
        ASSERT_FALSE(table.Find(b, &e)) << round;
        ASSERT_FALSE(table.Find(empty, &e)) << round;
        table.Store(b, 5, 0, -3, 7, 12);
        ASSERT_TRUE(table.Find(b, &e)) << round;
        EXPECT_EQ(e.lower, -3);
        EXPECT_EQ(e.upper, 7);
        EXPECT_EQ(e.move, 12);
        table.Clear();
    }
}

TEST(TranspositionTable, KeepsThePositionsOfABucketUntilCleared) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(0));  // one bucket: every position meets there
    const Bitboard deep{1, 2};
    const Bitboard shallow{4, 8};
    table.Store(deep, 9, 0, 0, 0, 1);
    table.Store(shallow, 3, 0, 0, 0, 2);
    TTEntry e;
    ASSERT_TRUE(table.Find(deep, &e));
    ASSERT_TRUE(table.Find(shallow, &e));
    table.Clear();
    // After a clear the bucket is empty again: the old entries count for
    // nothing, however deep.
    for (int i = 0; i < TranspositionTable::kBucketEntries; ++i) {
        table.Store(Bitboard{uint64_t{16} << i, 1}, 1, 0, 0, 0, 3);
    }
    EXPECT_FALSE(table.Find(deep, &e));
    EXPECT_FALSE(table.Find(shallow, &e));
    for (int i = 0; i < TranspositionTable::kBucketEntries; ++i) {
        EXPECT_TRUE(table.Find(Bitboard{uint64_t{16} << i, 1}, &e)) << i;
    }
}

// A full bucket gives up the entry that cost least: by the nodes counted, and
// where none are (or they are even) by depth. The newest is always kept.
TEST(TranspositionTable, AFullBucketGivesUpTheCheapestEntry) {
    struct Case {
        const char* name;
        uint64_t nodes[TranspositionTable::kBucketEntries];
        int depths[TranspositionTable::kBucketEntries];
        int cheapest;
    };
    const Case cases[] = {
        {"nodes counted, depth alike", {5000, 40, 900000, 700}, {20, 20, 20, 20}, 1},
        // A shallow search that took long outweighs deeper ones that did not.
        {"nodes before depth", {64, 1 << 20, 128, 256}, {30, 8, 29, 28}, 0},
        {"no nodes counted", {0, 0, 0, 0}, {6, 9, 3, 7}, 2},
        {"even nodes, then depth", {300, 300, 300, 300}, {12, 11, 13, 14}, 1},
    };
    for (const Case& c : cases) {
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(0));
        for (int i = 0; i < TranspositionTable::kBucketEntries; ++i) {
            table.Store(Bitboard{uint64_t{1} << i, 1ull << 63}, c.depths[i], 0, -i, i, i,
                        c.nodes[i]);
        }
        const Bitboard newest{3, 1ull << 62};
        table.Store(newest, 1, 0, 0, 0, 0, 1);
        TTEntry e;
        EXPECT_TRUE(table.Find(newest, &e)) << c.name;
        for (int i = 0; i < TranspositionTable::kBucketEntries; ++i) {
            const bool kept = table.Find(Bitboard{uint64_t{1} << i, 1ull << 63}, &e);
            EXPECT_EQ(kept, i != c.cheapest) << c.name << ", entry " << i;
            if (kept) {
                EXPECT_EQ(e.lower, -i) << c.name;
                EXPECT_EQ(e.upper, i) << c.name;
                EXPECT_EQ(e.depth, c.depths[i]) << c.name;
            }
        }
    }
}

// A position stored again takes its own entry, not a second one; its bounds
// narrow at the same depth, and it keeps what its dearest search cost, since
// a search the entry made cheap has not made the entry worth less.
TEST(TranspositionTable, AStoredPositionKeepsItsEntryAndItsCost) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(0));
    const Bitboard dear{1, 2};
    table.Store(dear, 20, 0, -64, 10, 7, uint64_t{1} << 20);
    for (int i = 1; i < TranspositionTable::kBucketEntries; ++i) {
        table.Store(Bitboard{uint64_t{4} << i, 2}, 20, 0, 0, 0, 0, uint64_t{1} << 10);
    }
    table.Store(dear, 20, 0, 2, 64, 9, 3);
    TTEntry e;
    ASSERT_TRUE(table.Find(dear, &e));
    EXPECT_EQ(e.lower, 2);
    EXPECT_EQ(e.upper, 10);
    EXPECT_EQ(e.move, 9);
    EXPECT_EQ(e.cost, 21);
    for (int i = 1; i < TranspositionTable::kBucketEntries; ++i) {
        EXPECT_TRUE(table.Find(Bitboard{uint64_t{4} << i, 2}, &e)) << i;
    }
    // Dearer than the others still: one of them makes room for a newcomer.
    table.Store(Bitboard{64, 1}, 20, 0, 0, 0, 0, uint64_t{1} << 15);
    EXPECT_TRUE(table.Find(dear, &e));
    EXPECT_TRUE(table.Find(Bitboard{64, 1}, &e));
}

}  // namespace

namespace {

// What every store of a position writes, made from the position alone: any
// entry a probe returns must be exactly this, whole, from one store.
struct Expected {
    int depth;
    int lower;
    int upper;
    int move;
    int log2Nodes;
};

Expected ExpectedFor(const Bitboard& b) {
    const uint64_t h = (b.player * 0x9E3779B97F4A7C15ull) ^ (b.opponent >> 3);
    const int lower = static_cast<int>(h % 129) - 64;
    return Expected{static_cast<int>((h >> 8) % 60), lower,
                    lower + static_cast<int>((h >> 16) % static_cast<uint64_t>(65 - lower)),
                    static_cast<int>((h >> 24) % 65), static_cast<int>((h >> 32) % 40)};
}

// Writers store and readers probe at once, without a lock, in a table so
// small that every bucket is fought over: no probe may return an entry of
// another position, nor one made of two stores' halves.
TEST(TranspositionTable, ConcurrentWritersNeverHandAReaderAnotherPositionsEntry) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(3));  // 8 buckets of 4 for 200 positions
    std::vector<Bitboard> positions;
    std::mt19937_64 rng(8);
    while (positions.size() < 200) {
        const uint64_t player = rng();
        positions.push_back(Bitboard{player, rng() & ~player});
    }
    constexpr int kWriters = 3;
    constexpr int kReaders = 3;
    constexpr int kRounds = 20000;
    std::atomic<int> wrong{0};
    std::atomic<int> found{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kRounds; ++i) {
                const Bitboard& b = positions[(i * 7 + w * 13) % positions.size()];
                const Expected e = ExpectedFor(b);
                table.Store(b, e.depth, 0, e.lower, e.upper, e.move, uint64_t{1} << e.log2Nodes);
            }
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&, r] {
            for (int i = 0; i < kRounds; ++i) {
                const Bitboard& b = positions[(i * 11 + r * 5) % positions.size()];
                TTEntry got;
                if (!table.Find(b, &got)) {
                    continue;
                }
                found.fetch_add(1, std::memory_order_relaxed);
                const Expected e = ExpectedFor(b);
                if (got.player != b.player || got.opponent != b.opponent || got.depth != e.depth ||
                    got.lower != e.lower || got.upper != e.upper || got.move != e.move ||
                    got.cost != e.log2Nodes + 1) {
                    wrong.fetch_add(1, std::memory_order_relaxed);
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(found.load(), 0);
}

}  // namespace
