// The search player under scarce memory: a table it cannot allocate is a
// refused turn, and the next turn tries again; threads it cannot have are no
// failure, it searches on fewer.
#include <gtest/gtest.h>

#include "ai/search_ai.h"
#include "tests/support/alloc_sweep.h"
#include "tests/support/failing_alloc.h"

namespace {

TEST(SearchAlloc, AMissingTableRefusesTheTurnAndMissingThreadsDoNot) {
    SearchSettings settings;
    settings.budgetMicros = 0;
    settings.maxDepth = 3;
    settings.midgameTableBits = 6;
    settings.endgameTableBits = 6;
    settings.threads = 3;
    const uint64_t clean = failing_alloc::Sweep([&](uint64_t n) {
        SearchAI ai(settings);
        Board board;
        ai.board = &board;
        ai.disc = BLACK;
        Position pos{-1, -1};
        bool isPass = false;
        failing_alloc::FailAt(n);
        ai.GetMove(&pos, &isPass);
        // The two tables come first; without the third allocation, the
        // threads' own, it moves on its caller's thread.
        if (failing_alloc::Failed() && n <= 2) {
            EXPECT_EQ(pos.x, -1) << n;
            EXPECT_FALSE(isPass) << n;
        } else {
            EXPECT_TRUE(board.CanPlace(&pos, BLACK)) << n;
        }
        // With memory back (only the n-th allocation fails), the same player
        // moves.
        ai.GetMove(&pos, &isPass);
        EXPECT_TRUE(board.CanPlace(&pos, BLACK)) << n;
    });
    // The two tables and the threads, one after the other; the search itself
    // allocates nothing.
    EXPECT_EQ(clean, 3u);
}

}  // namespace
