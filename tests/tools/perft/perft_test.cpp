#include "tools/perft/perft.h"

#include <gtest/gtest.h>

#include "tests/support/board_text.h"

namespace {

TEST(Perft, MatchesThePublishedCountsAndRestoresTheBoard) {
    const uint64_t published[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
    Board board;
    const std::string start = BoardText(&board);
    for (int depth = 0; depth <= 8; ++depth) {
        uint64_t leaves = 0;
        ASSERT_TRUE(Perft(&board, BLACK, depth, &leaves));
        EXPECT_EQ(leaves, published[depth]) << "depth " << depth;
        EXPECT_EQ(BoardText(&board), start);
    }
}

TEST(Perft, PassUsesAPlyAndAFinishedGameIsOneLeaf) {
    Board board;
    // White cannot move; black can, at f1 or f8, and after each black move
    // white must pass again.
    const char* const rows[kBoardSize] = {"......ox", "........", "........", "........",
                                          "........", "........", "........", "......ox"};
    SetBoard(&board, rows);
    const struct {
        int depth;
        uint64_t leaves;
    } cases[] = {
        {1, 1},  // the pass
        {2, 2},  // pass, then f1 or f8
        {5, 2},  // pass, f1, pass, f8 (or the other way), then nobody can move
    };
    for (const auto& c : cases) {
        uint64_t leaves = 0;
        ASSERT_TRUE(Perft(&board, WHITE, c.depth, &leaves));
        EXPECT_EQ(leaves, c.leaves) << "depth " << c.depth;
    }
}

}  // namespace
