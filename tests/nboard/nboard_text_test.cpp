/*
 * Checks the small text functions of the NBoard side with tables of good and bad spellings: moves
 * and disc values written out, and moves and whole numbers read in. Refused input must also leave
 * the caller's variable as it was.
 */
#include "nboard/nboard_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NboardText, SquaresAndValuesAreSpelledAsTheGuiReadsThem) {
    EXPECT_EQ(MoveName(SquareAt(0, 0)), "A1");
    EXPECT_EQ(MoveName(SquareAt(5, 4)), "F5");
    EXPECT_EQ(MoveName(SquareAt(7, 7)), "H8");
    EXPECT_EQ(MoveName(kPass), "PA");
    // -0.004 rounds to zero and must lose its sign, or it would be written "-0.00". 2.126 shows
    // rounding to the nearest where cutting off would give 2.12.
    const struct {
        double value;
        const char* text;
    } values[] = {
        {0, "0.00"},   {-0.004, "0.00"}, {0.004, "0.00"}, {-3.5, "-3.50"},
        {64, "64.00"}, {-64, "-64.00"},  {2.126, "2.13"},
    };
    for (const auto& v : values) {
        EXPECT_EQ(DiscText(v.value), v.text) << v.value;
    }
}

TEST(NboardText, AMoveIsASquareOrAPassWithAnEvaluationAndATime) {
    const struct {
        const char* text;
        int square;
        bool hasEval;
        double eval;
        bool hasSeconds;
        double seconds;
    } moves[] = {
        {"F5", SquareAt(5, 4), false, 0, false, 0},
        {"f5", SquareAt(5, 4), false, 0, false, 0},
        {"a8/-2.5", SquareAt(0, 7), true, -2.5, false, 0},
        {"H1/1.25/3.5", SquareAt(7, 0), true, 1.25, true, 3.5},
        {"PA", kPass, false, 0, false, 0},
        {"pa//0.4", kPass, false, 0, true, 0.4},
    };
    for (const auto& m : moves) {
        RecordMove move;
        ASSERT_TRUE(ParseMoveText(m.text, &move)) << m.text;
        EXPECT_EQ(move.square, m.square) << m.text;
        EXPECT_EQ(move.hasEval, m.hasEval) << m.text;
        EXPECT_DOUBLE_EQ(move.eval, m.eval) << m.text;
        EXPECT_EQ(move.hasSeconds, m.hasSeconds) << m.text;
        EXPECT_DOUBLE_EQ(move.seconds, m.seconds) << m.text;
    }
    for (const char* bad : {"", "F", "F9", "I5", "F55", "5F", "pass", "F5/x", "F5/1/2/3", "F5//-1",
                            "F5/nan", "F5/inf", "F5 "}) {
        RecordMove move;
        // A mark put there beforehand, to show that a failed parse writes nothing.
        move.square = 7;
        EXPECT_FALSE(ParseMoveText(bad, &move)) << bad;
        EXPECT_EQ(move.square, 7) << bad << ": a refused move changes nothing";
    }
}

TEST(NboardText, WholeNumbersAndNothingElse) {
    long value = 0;
    EXPECT_TRUE(ParseWhole("42", &value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(ParseWhole("-150", &value));
    EXPECT_EQ(value, -150);
    // The last has 23 digits, more than a 64-bit long can hold, so overflow must be refused and
    // not cut to the largest value.
    for (const char* bad : {"", "4x", "1.5", "x", "99999999999999999999999"}) {
        value = 7;
        EXPECT_FALSE(ParseWhole(bad, &value)) << bad;
        EXPECT_EQ(value, 7) << bad;
    }
}

}  // namespace
