/*
 * Checks how RayCursor walks over the board from a square in one of eight directions. Begin sets
 * origin, current and direction; Step moves current one square on and StepBack one square back,
 * while origin stays put. A step that would leave the board returns false and changes nothing,
 * which is how a walk along a line ends.
 */
#include "engine/ray_cursor.h"

#include <gtest/gtest.h>

#include "tests/support/board_text.h"

namespace {

// A failed Begin must leave the earlier ray whole, so the cursor still holds c3 and direction 4.
TEST(RayCursor, BeginRefusesBadDirectionsAndSquares) {
    RayCursor cursor;
    const Position c3{2, 2};
    ASSERT_TRUE(cursor.Begin(&c3, 4));
    const struct {
        Position pos;
        int32_t dir;
    } refused[] = {{{3, 3}, 0}, {{3, 3}, 9}, {{-1, 0}, 1}, {{8, 0}, 1}, {{0, -1}, 1}, {{0, 8}, 1}};
    for (const auto& c : refused) {
        EXPECT_FALSE(cursor.Begin(&c.pos, c.dir)) << c.pos.x << "," << c.pos.y << " dir " << c.dir;
        EXPECT_EQ(cursor.origin, c3);
        EXPECT_EQ(cursor.current, c3);
        EXPECT_EQ(cursor.direction, 4);
    }
}

// From a1 only 3, 4 and 5 stay on the board: right to b1, diagonally to b2 and down to a2.
TEST(RayCursor, StepsFromTheCornerA1) {
    const struct {
        int32_t dir;
        bool moves;
        Position to;
    } cases[] = {{1, false, {0, 0}}, {2, false, {0, 0}}, {3, true, {1, 0}},  {4, true, {1, 1}},
                 {5, true, {0, 1}},  {6, false, {0, 0}}, {7, false, {0, 0}}, {8, false, {0, 0}}};
    const Position a1{0, 0};
    for (const auto& c : cases) {
        RayCursor cursor;
        ASSERT_TRUE(cursor.Begin(&a1, c.dir));
        EXPECT_EQ(cursor.Step(), c.moves) << "direction " << c.dir;
        EXPECT_EQ(cursor.current, c.to) << "direction " << c.dir;
        EXPECT_EQ(cursor.origin, a1);
    }
    // A cursor not begun stands there already, facing up: it cannot step.
    RayCursor fresh;
    EXPECT_EQ(fresh.origin, a1);
    EXPECT_EQ(fresh.direction, 1);
    EXPECT_FALSE(fresh.Step());
    EXPECT_EQ(fresh.current, a1);
}

TEST(RayCursor, StepBackUndoesStepInEveryDirection) {
    // d4 has a neighbour on every side, so the edge cuts no direction short.
    const Position d4{3, 3};
    for (int32_t dir = 1; dir <= 8; ++dir) {
        RayCursor cursor;
        ASSERT_TRUE(cursor.Begin(&d4, dir));
        ASSERT_TRUE(cursor.Step());
        EXPECT_NE(cursor.current, d4);
        ASSERT_TRUE(cursor.StepBack());
        EXPECT_EQ(cursor.current, d4) << "direction " << dir;
    }
}

TEST(RayCursor, WalksToTheEdgeAndStops) {
    const Position a4{0, 3};
    RayCursor cursor;
    ASSERT_TRUE(cursor.Begin(&a4, 3));
    int steps = 0;
    while (cursor.Step()) {
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(cursor.current, (Position{7, 3}));
    // StepBack does not stop at the origin by itself.
    const Position h4{7, 3};
    // h4 is the origin, yet the cursor goes on to g4; a walk back has to compare current with
    // origin to end there.
    ASSERT_TRUE(cursor.Begin(&h4, 3));
    EXPECT_TRUE(cursor.StepBack());
    EXPECT_EQ(cursor.current, (Position{6, 3}));
}

TEST(RayCursor, RefusesToMoveFromAnOffBoardSquareOrBadDirection) {
    RayCursor cursor;
    // Writing the fields directly gets past the checks in Begin, so the steps have to check square
    // and direction themselves.
    cursor.current = Position{9, 0};
    cursor.direction = 5;
    EXPECT_FALSE(cursor.Step());
    EXPECT_FALSE(cursor.StepBack());
    EXPECT_EQ(cursor.current, (Position{9, 0}));
    cursor.current = Position{3, 3};
    cursor.direction = 0;
    EXPECT_FALSE(cursor.Step());
    EXPECT_EQ(cursor.current, (Position{3, 3}));
}

}  // namespace
