#include "ai/search/thread_table.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each thread keeps its one table for good, and no two threads share one:
// the solvers of a team write theirs without a lock.
TEST(ThreadTable, IsTheSameForAThreadAndItsOwn) {
    TranspositionTable* mine = ThreadTable();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(ThreadTable(), mine);
    TranspositionTable* other = nullptr;
    std::thread([&other] { other = ThreadTable(); }).join();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, mine);
}

}  // namespace
