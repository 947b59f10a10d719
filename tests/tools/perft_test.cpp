/*
 * Checks the leaf counts of Perft from the opening position, depth by depth, and on a nearly empty
 * board where the game is over before the asked depth.
 */
#include "tools/perft.h"

#include <gtest/gtest.h>

#include "tests/support/board_text.h"

namespace {

TEST(Perft, MatchesThePublishedCountsAndRestoresTheBoard) {
    // The index is the depth: the position itself is the one leaf at 0, black's four first moves
    // are those at 1.
    const uint64_t published[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216};
    Board board;
    const std::string start = BoardText(&board);
    for (int depth = 0; depth <= 8; ++depth) {
        uint64_t leaves = 0;
        ASSERT_TRUE(Perft(&board, BLACK, depth, &leaves));
        EXPECT_EQ(leaves, published[depth]) << "depth " << depth;
        // The next depth starts from this same board, so a move left on it would spoil the next
        // count.
        EXPECT_EQ(BoardText(&board), start);
    }
}

TEST(Perft, PassUsesAPlyAndAFinishedGameIsOneLeaf) {
    Board board;
    // White cannot move; black can, once (a1 takes b1).
    const char* const rows[kBoardSize] = {".ox.....", "........", "........", "........",
                                          "........", "........", "........", "........"};
    SetBoard(&board, rows);
    uint64_t leaves = 0;
    ASSERT_TRUE(Perft(&board, WHITE, 1, &leaves));
    EXPECT_EQ(leaves, 1u);  // the pass
    leaves = 0;
    ASSERT_TRUE(Perft(&board, WHITE, 5, &leaves));
    EXPECT_EQ(leaves, 1u);  // pass, a1, then nobody can move
}

}  // namespace
