/*
 * Tests the line fit on pairs whose answer is known beforehand, and the source text made from a
 * table of fitted lines. The fit is tried on noisy pairs, on exact ones and on pairs that fix no
 * line, where a sigma of 0 means that nothing was fitted.
 */
#include "tools/probcut/probcut_fit.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ProbCutFit, FindsTheLineAndTheSpreadOfNoisyPairs) {
    std::mt19937 rng(2);
    std::normal_distribution<double> shallow(0, 800);
    std::normal_distribution<double> noise(0, 300);
    std::vector<ValuePair> pairs;
    for (int i = 0; i < 20000; ++i) {
        const double x = shallow(rng);
        pairs.push_back({x, 1.1 * x - 150 + noise(rng)});
    }
    // With 20000 pairs the standard errors are about 0.003 for the slope, 2 for the offset and 1.5
    // for the spread, well inside the tolerances below.
    const ProbCutLine line = FitLine(pairs, 30);
    EXPECT_NEAR(line.a, 1.1, 0.01);
    EXPECT_NEAR(line.b, -150, 10);
    EXPECT_NEAR(line.sigma, 300, 10);
}

TEST(ProbCutFit, TooFewOrUnvaryingPairsFitNothing) {
    // The three pairs lie on y = 2x + 5, as in 2 * 100 + 5 = 205.
    const std::vector<ValuePair> exact = {{0, 5}, {100, 205}, {200, 405}};
    const ProbCutLine line = FitLine(exact, 3);
    EXPECT_FLOAT_EQ(line.a, 2.0f);
    EXPECT_FLOAT_EQ(line.b, 5.0f);
    EXPECT_GT(line.sigma, 0.0f);  // a perfect line still counts as fitted
    // Three pairs are fewer than the four asked for.
    EXPECT_EQ(FitLine(exact, 4).sigma, 0.0f);
    // Enough pairs, but with a single x no slope can be told.
    EXPECT_EQ(FitLine({{50, 1}, {50, 7}, {50, 3}}, 3).sigma, 0.0f);
    EXPECT_EQ(FitLine({}, 0).sigma, 0.0f);
}

TEST(ProbCutFit, TheSourceHoldsEveryLineInItsPlace) {
    static ProbCutLine midgame[kProbCutStages][kProbCutMaxDepth + 1] = {};
    static ProbCutLine end[kProbCutEndMaxEmpties + 1] = {};
    midgame[3][7] = {1.25f, -12.5f, 250.0f};
    end[kProbCutEndMaxEmpties] = {0.5f, 3.0f, 400.0f};
    const std::string source = TableSource(midgame, end);
    const size_t first = source.find("{1.2500f, -12.5f, 250.0f}");
    ASSERT_NE(first, std::string::npos);
    // Three stages of 17 depths and seven depths come before it.
    const size_t before = source.find("kProbCutMidgame");
    int lines = 0;
    // The search starts at the table's name, so that text ahead of it adds nothing to the count.
    for (size_t at = source.find("{0, 0, 0}", before); at < first;
         at = source.find("{0, 0, 0}", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 3 * (kProbCutMaxDepth + 1) + 7);
    const size_t last = source.find("{0.5000f, 3.0f, 400.0f}");
    ASSERT_NE(last, std::string::npos);
    // No brace opens after the last entry of the endgame table, so that line stands at the very
    // end.
    EXPECT_EQ(source.find('{', last + 1), std::string::npos);
}

}  // namespace
