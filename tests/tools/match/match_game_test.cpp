/*
 * Plays two games through PlayGame with seeded generators and checks the record each returns. In
 * the first, a callback counts the turns and looks at every board, to be compared with the record;
 * the second is cut short by a player that leaves its move unset.
 */
#include "tools/match/match_game.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ai/random_ai.h"
#include "tests/support/board_text.h"
#include "tools/match/two_ply_ai.h"

namespace {

// Decides nothing.
class Silent : public AIPlayer {
  public:
    void GetMove(Position*, bool*) override {}
};

TEST(PlayGame, PlaysToTheEndWithEveryMoveChecked) {
    TwoPlyAI twoPly;
    RandomAI random;
    std::srand(4);
    std::mt19937 rng(4);
    int turns = 0;
    std::string first;
    const GameRecord r = PlayGame(&twoPly, &random, 2, &rng, [&](const Board& board, Disc) {
        // The callback sees the board before the move is made, so the first one must equal a fresh
        // board.
        if (turns++ == 0) {
            first = BoardText(&board);
        }
        EXPECT_TRUE(board.HasLegalMove(BLACK) || board.HasLegalMove(WHITE));
    });
    EXPECT_FALSE(r.refused);
    Board start;
    EXPECT_EQ(first, BoardText(&start));
    EXPECT_GE(turns, 20);
    EXPECT_EQ(r.moves[0] + r.moves[1] + 2, turns);  // the two random plies are not timed
    // Looking ahead, even two plies, beats random play from this seed.
    EXPECT_GT(r.black, r.white);
}

TEST(PlayGame, APlayerThatDecidesNothingEndsTheGameAsRefused) {
    Silent silent;
    RandomAI random;
    std::mt19937 rng(1);
    const GameRecord r = PlayGame(&random, &silent, 0, &rng);
    EXPECT_TRUE(r.refused);
    // The turn that failed is still counted, under the second player.
    EXPECT_EQ(r.moves[1], 1);
}

}  // namespace
