// The scale the two graphs share, and the values they draw.
#include "review/evaluation_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/review/graph_points.h"

namespace {

// Works out the largest distance from zero apart from GraphScale, skipping NaN and counting
// anything beyond 64 as 64. The scale must be a multiple of 8 from 8 to 64 that reaches it.
TEST(GraphScale, HoldsEveryValueInTheFewestStepsOfEight) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kHuge = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> games = {
        {},        {0, 0},      {3, -5},     {8},         {-8, 2},     {8.01},
        {-15.9},   {2, 16, -3}, {-16.5, 10}, {0, 33, 12}, {-40, 40},   {63.5},
        {64, -64}, {80, 10},    {-1000},     {kHuge},     {kNaN, 4.5}, {-kHuge, 0},
    };
    for (const std::vector<double>& values : games) {
        const int scale = GraphScale(GameOf(values));
        double largest = 0;
        for (double value : values) {
            if (!std::isnan(value)) {
                largest = std::max(largest, std::min(std::fabs(value), 64.0));
            }
        }
        SCOPED_TRACE(testing::PrintToString(values));
        EXPECT_EQ(scale % 8, 0);
        EXPECT_GE(scale, 8);
        EXPECT_LE(scale, 64);
        EXPECT_GE(scale, largest);
        // One step less must fall short: 8 keeps a scale of 8, while 8.01 needs 16. At 8 there is
        // no smaller step to try.
        if (scale > 8) {
            EXPECT_LT(scale - 8, largest) << "a step more than the values need";
        }
    }
}

// Values within 64 of zero pass unchanged, fractions included. Those beyond, infinities too, stop
// at the nearer end, so 64.5 is drawn at 64 and -200 at -64.
TEST(GraphValue, KeepsTheBoardsRangeAndDrawsNoNumberAtZero) {
    const struct {
        double given;
        double drawn;
    } cases[] = {
        {0, 0},
        {12.5, 12.5},
        {-64, -64},
        {64.5, 64},
        {-200, -64},
        {std::numeric_limits<double>::infinity(), 64},
        {-std::numeric_limits<double>::infinity(), -64},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GraphValue(c.given), c.drawn) << c.given;
    }
}

}  // namespace
