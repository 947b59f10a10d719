/*
 * Checks how moves pass through the players: SetMove hands one in from outside and GetMove
 * delivers it through two pointers. A human player keeps at most one waiting move and gives it out
 * once, while the random player accepts none. Take starts from square {0, 0} and no pass, so an
 * unchanged result shows that nothing was delivered.
 */
#include "players/player.h"

#include <gtest/gtest.h>

#include "ai/random_ai.h"
#include "tests/support/board_text.h"

namespace {

struct Move {
    Position pos{0, 0};
    bool isPass = false;
};

Move Take(Player& player) {
    Move move;
    player.GetMove(&move.pos, &move.isPass);
    return move;
}

TEST(HumanPlayer, NewPlayersAreUnseatedAndHaveNoMove) {
    HumanPlayer human;
    RandomAI ai;
    for (Player* player : {static_cast<Player*>(&human), static_cast<Player*>(&ai)}) {
        EXPECT_EQ(player->board, nullptr);
        EXPECT_EQ(player->history, nullptr);
        EXPECT_EQ(player->disc, EMPTY);
    }
    EXPECT_FALSE(human.moveReady);
    Move move;
    // A square other than the default shows that GetMove writes nothing when no move waits.
    move.pos = Position{5, 6};
    human.GetMove(&move.pos, &move.isPass);
    EXPECT_EQ(move.pos, (Position{5, 6}));
    EXPECT_FALSE(move.isPass);
}

TEST(HumanPlayer, DeliversEachHandedInMoveOnce) {
    HumanPlayer human;
    const Position d8{3, 7};
    EXPECT_TRUE(human.SetMove(&d8));
    Move move = Take(human);
    EXPECT_EQ(move.pos, (Position{3, 7}));
    EXPECT_FALSE(move.isPass);
    // The first delivery used up the move, so Take returns its starting values.
    move = Take(human);
    EXPECT_EQ(move.pos, (Position{0, 0}));
}

TEST(HumanPlayer, LaterMoveReplacesTheWaitingOne) {
    HumanPlayer human;
    const Position a{1, 1};
    const Position b{9, 2};  // not checked here; the game refuses it
    human.SetMove(&a);
    EXPECT_TRUE(human.SetMove(&b));
    Move move = Take(human);
    EXPECT_EQ(move.pos.x, 9);
    EXPECT_FALSE(Take(human).isPass);

    // A null square hands in a pass, which replaces the waiting move just as a square would.
    human.SetMove(&a);
    human.SetMove(nullptr);
    Position pos{4, 4};
    bool isPass = false;
    human.GetMove(&pos, &isPass);
    EXPECT_TRUE(isPass);
    EXPECT_EQ(pos.x, 4);  // a pass leaves the square alone

    // In the opposite order, the pass must not linger once a square replaces it.
    human.SetMove(nullptr);
    human.SetMove(&a);
    move = Take(human);
    EXPECT_FALSE(move.isPass);
    EXPECT_EQ(move.pos.x, 1);
}

TEST(HumanPlayer, NullTargetLeavesTheMoveWaiting) {
    HumanPlayer human;
    const Position c2{2, 1};
    human.SetMove(&c2);
    Position pos;
    bool isPass = false;
    // Both targets are needed for a delivery. With either one null the move must stay ready, or it
    // would be lost.
    human.GetMove(nullptr, &isPass);
    human.GetMove(&pos, nullptr);
    EXPECT_TRUE(human.moveReady);
    EXPECT_EQ(Take(human).pos.x, 2);
}

TEST(AIPlayer, RefusesMovesFromOutside) {
    RandomAI ai;
    const Position d3{3, 2};
    EXPECT_FALSE(ai.SetMove(&d3));
    EXPECT_FALSE(ai.SetMove(nullptr));
}

}  // namespace
