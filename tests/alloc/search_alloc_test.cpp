// The search player under scarce memory: a table it cannot allocate is a
// refused turn, and the next turn tries again.
#include <gtest/gtest.h>

#include "ai/search/search_ai.h"
#include "tests/support/failing_alloc.h"

namespace {

TEST(SearchAlloc, AMissingTableRefusesTheTurn) {
    SearchSettings settings;
    settings.budgetMicros = 0;
    settings.maxDepth = 3;
    settings.midgameTableBits = 6;
    settings.endgameTableBits = 6;
    for (uint64_t n = 1; n <= 3; ++n) {
        SearchAI ai(settings);
        Board board;
        ai.board = &board;
        ai.disc = BLACK;
        Position pos{-1, -1};
        bool isPass = false;
        failing_alloc::FailAt(n);
        ai.GetMove(&pos, &isPass);
        const bool failed = failing_alloc::Failed();
        const uint64_t count = failing_alloc::Count();
        failing_alloc::FailAt(0);
        if (n <= 2) {
            // The two tables, one after the other.
            EXPECT_TRUE(failed) << n;
            EXPECT_EQ(pos.x, -1) << n;
            EXPECT_FALSE(isPass) << n;
        } else {
            // The search itself allocates nothing.
            EXPECT_FALSE(failed);
            EXPECT_EQ(count, 2u);
        }
        // With memory back, the same player moves.
        ai.GetMove(&pos, &isPass);
        EXPECT_TRUE(board.CanPlace(&pos, BLACK)) << n;
    }
}

}  // namespace
