// The search player under scarce memory: a table it cannot allocate is a
// refused turn, and the next turn tries again.
#include <gtest/gtest.h>

#include "ai/search_ai.h"
#include "tests/support/alloc_sweep.h"
#include "tests/support/failing_alloc.h"

namespace {

TEST(SearchAlloc, AMissingTableRefusesTheTurn) {
    SearchSettings settings;
    settings.budgetMicros = 0;
    settings.maxDepth = 3;
    settings.midgameTableBits = 6;
    settings.endgameTableBits = 6;
    const uint64_t clean = failing_alloc::Sweep([&](uint64_t n) {
        SearchAI ai(settings);
        Board board;
        ai.board = &board;
        ai.disc = BLACK;
        Position pos{-1, -1};
        bool isPass = false;
        failing_alloc::FailAt(n);
        ai.GetMove(&pos, &isPass);
        if (failing_alloc::Failed()) {
            EXPECT_EQ(pos.x, -1) << n;
            EXPECT_FALSE(isPass) << n;
        }
        // With memory back (only the n-th allocation fails), the same player
        // moves.
        ai.GetMove(&pos, &isPass);
        EXPECT_TRUE(board.CanPlace(&pos, BLACK)) << n;
    });
    // The two tables, one after the other; the search itself allocates nothing.
    EXPECT_EQ(clean, 2u);
}

}  // namespace
