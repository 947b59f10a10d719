/*
 * Bounds evaluations for drawing and picks one scale from the bounded values.
 */
#include "review/evaluation_graph.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kScaleStep = 8;
constexpr int kMaxDiscs = 64;

}  // namespace

double GraphValue(double blackValue) {
    // Tested apart because clamp would hand a NaN back.
    if (std::isnan(blackValue)) {
        return 0;
    }
    return std::clamp(blackValue, -double{kMaxDiscs}, double{kMaxDiscs});
}

int GraphScale(const std::vector<GraphPoint>& points) {
    double largest = 0;
    for (const GraphPoint& point : points) {
        largest = std::max(largest, std::fabs(GraphValue(point.blackValue)));
    }
    // A largest value of 9.5 gives 2 steps, so a scale of 16; without points the 0 is raised to 8.
    const int steps = static_cast<int>(std::ceil(largest / kScaleStep));
    return std::clamp(steps * kScaleStep, kScaleStep, kMaxDiscs);
}
