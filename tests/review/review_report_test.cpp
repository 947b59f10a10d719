/*
 * Checks how judged moves are flagged, summed up per colour, and written as summary, JSON and
 * table lines. A builder makes one verdict at a time, and a fixed seven-ply game made with it
 * feeds the last three tests, so a change to that game shifts the strings expected in each of
 * them. Values are given from the mover's side, which is why their sign flips between the colours
 * while a loss is never negative here.
 */
#include "review/review_report.h"

#include <gtest/gtest.h>

#include <vector>

#include "review/review_summary.h"

namespace {

// The loss is the best value minus the played one for either colour, so -8 played where -2 was
// possible loses 6. The node count is left at its default, which the JSON lines below show as 0.
PlyVerdict Verdict(int ply, bool black, int played, int best, double value, double bestValue,
                   bool exact) {
    PlyVerdict v;
    v.ply = ply;
    v.blackMoved = black;
    v.played = played;
    v.best = best;
    v.value = value;
    v.bestValue = bestValue;
    v.loss = bestValue - value;
    v.exact = exact;
    v.depth = exact ? 20 : 14;
    return v;
}

TEST(ReviewReport, ValuesAreWholeWhenExactAndTenthsWhenEstimated) {
    // The sign follows the rounded number: -0.04 shows as 0.0 and drops its minus. -3.25 is a true
    // tie in binary and must go away from zero, to -3.3; rounding half to even would give -3.2.
    const struct {
        double discs;
        bool exact;
        const char* shown;
    } cases[] = {
        {6, true, "+6"},       {-12, true, "-12"},     {0, true, "0"},    {0.44, false, "+0.4"},
        {-0.04, false, "0.0"}, {-3.25, false, "-3.3"}, {64, true, "+64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownValue(c.discs, c.exact), c.shown) << c.discs;
    }
}

TEST(ReviewReport, AMoveIsFlaggedByItsLossAndHowSureItIs) {
    // A loss equal to the threshold of 2 already counts, 1.99 does not, an estimate is at most a
    // possible mistake, and a pass is not flagged whatever its loss.
    const struct {
        double loss;
        bool exact;
        int played;
        MoveFlag flag;
    } cases[] = {
        {2, true, 10, MoveFlag::kMistake},
        {1.99, true, 10, MoveFlag::kNone},
        {2.5, false, 10, MoveFlag::kPossibleMistake},
        {0, true, 10, MoveFlag::kNone},
        {5, true, kPass, MoveFlag::kNone},
    };
    for (const auto& c : cases) {
        PlyVerdict v = Verdict(0, true, c.played, 0, 0, c.loss, c.exact);
        EXPECT_EQ(FlagOf(v, 2), c.flag) << c.loss << " " << c.exact;
    }
    // A threshold of 0 flags only what loses something.
    EXPECT_EQ(FlagOf(Verdict(0, true, 10, 10, 1, 1, true), 0), MoveFlag::kNone);
}

// Black: a loss of 6 (exact) and 2.5 (estimated); White: nothing lost and a pass.
std::vector<PlyVerdict> SmallGame() {
    // Plies count from 0 here and are shown from 1. Squares count from a1 in rows of eight: 37 is
    // 4 * 8 + 5, shown as f5, and 9 is 8 + 1, shown as b2.
    return {
        Verdict(0, true, 37, 37, 0.5, 0.5, false), Verdict(1, false, 29, 29, -0.5, -0.5, false),
        Verdict(2, true, 18, 19, -2, 0.5, false),  Verdict(3, false, 44, 44, 2, 2, true),
        Verdict(4, true, 9, 0, -8, -2, true),      Verdict(5, false, kPass, kPass, 8, 8, true),
        Verdict(6, true, 63, 63, -8, -8, true),
    };
}

TEST(ReviewReport, TheSummaryCountsEachColoursMovesLossesAndMistakes) {
    const std::vector<PlyVerdict> game = SmallGame();
    const ColourSummary black = Summarise(game, true, 2);
    EXPECT_EQ(black.moves, 4);
    EXPECT_DOUBLE_EQ(black.totalLoss, 8.5);
    EXPECT_EQ(black.mistakes, 1);
    EXPECT_EQ(black.possibleMistakes, 1);
    ASSERT_NE(black.largest, nullptr);
    EXPECT_EQ(black.largest->ply, 4);
    // The fields keep certain and possible mistakes apart, but the line adds them: 1 + 1 gives 2
    // mistakes.
    EXPECT_EQ(SummaryLine(black),
              "Black  4 moves, lost 8.5 discs in all, 2 mistakes (1 possible), the largest 6 at "
              "move 5 (b2)");
    const ColourSummary white = Summarise(game, false, 2);
    EXPECT_EQ(white.moves, 2);  // the pass is no move
    EXPECT_EQ(white.largest, nullptr);
    EXPECT_EQ(SummaryLine(white), "White  2 moves, lost 0.0 discs in all, 0 mistakes");
    // A loss that shows as none is not named as the largest.
    std::vector<PlyVerdict> slight = {Verdict(0, true, 37, 19, 0.5, 0.52, false)};
    EXPECT_EQ(SummaryLine(Summarise(slight, true, 2)),
              "Black  1 move, lost 0.0 discs in all, 0 mistakes");
    // The loss is stored, not recomputed, so it has to change along with the best value. 2.46
    // passes the threshold and shows as 2.5.
    slight[0].bestValue = 2.96;
    slight[0].loss = 2.46;
    EXPECT_EQ(SummaryLine(Summarise(slight, true, 2)),
              "Black  1 move, lost 2.5 discs in all, 1 mistake (1 possible), the largest 2.5 at "
              "move 1 (f5)");
}

TEST(ReviewReport, JsonLinesCarryEveryFieldAndAPassSaysSo) {
    const std::vector<PlyVerdict> game = SmallGame();
    // Single plies write exact values whole and estimates with two decimals; the summary line
    // below uses two decimals even for the exact loss of 6.
    EXPECT_EQ(JsonPlyLine(game[4], 2),
              "{\"ply\":5,\"side\":\"black\",\"played\":\"b2\",\"value\":-8,\"best\":\"a1\","
              "\"best_value\":-2,\"loss\":6,\"exact\":true,\"depth\":20,\"nodes\":0,\"mistake\":"
              "\"mistake\"}");
    EXPECT_EQ(JsonPlyLine(game[2], 2),
              "{\"ply\":3,\"side\":\"black\",\"played\":\"c3\",\"value\":-2.00,\"best\":\"d3\","
              "\"best_value\":0.50,\"loss\":2.50,\"exact\":false,\"depth\":14,"
              "\"nodes\":0,\"mistake\":\"possible mistake\"}");
    EXPECT_NE(JsonPlyLine(game[5], 2).find("\"played\":\"pass\""), std::string::npos);
    EXPECT_EQ(JsonSummaryLine(Summarise(game, true, 2)),
              "{\"summary\":\"black\",\"moves\":4,\"total_loss\":8.50,\"mistakes\":1,"
              "\"possible_mistakes\":1,\"largest_loss\":6.00,\"largest_ply\":5}");
}

TEST(ReviewReport, TheTableNamesTheMoveTheBestAndTheFlag) {
    const std::vector<PlyVerdict> game = SmallGame();
    EXPECT_EQ(TableLine(game[4], 2),
              "    5  black  b2         -8   a1       -2      6  exact    mistake");
    // A row without a flag ends at its depth and a pass ends at its value, with no trailing blanks
    // for the columns left out.
    EXPECT_EQ(TableLine(game[0], 2), "    1  black  f5       +0.5   f5     +0.5    0.0  depth 14");
    EXPECT_EQ(TableLine(game[5], 2), "    6  white  pass       +8");
}

}  // namespace
