/*
 * Builds points for the graph tests: GameOf numbers its values as plies from 1, and PointAt takes
 * the mover from the ply's parity.
 */
#include "tests/review/graph_points.h"

GraphPoint PointAt(int ply, double value, bool exact) {
    GraphPoint point;
    point.ply = ply;
    point.blackValue = value;
    point.exact = exact;
    point.blackMoved = ply % 2 == 1;
    return point;
}

std::vector<GraphPoint> GameOf(const std::vector<double>& values) {
    std::vector<GraphPoint> points;
    for (double value : values) {
        points.push_back(PointAt(static_cast<int>(points.size()) + 1, value));
    }
    return points;
}
