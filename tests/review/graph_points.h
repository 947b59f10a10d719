#ifndef SORVELT_TESTS_REVIEW_GRAPH_POINTS_H
#define SORVELT_TESTS_REVIEW_GRAPH_POINTS_H

#include <vector>

#include "review/evaluation_graph.h"

// The evaluation after ply `ply`, Black moving on the odd plies.
GraphPoint PointAt(int ply, double value, bool exact = false);

// A game whose plies 1, 2, ... end on these values.
std::vector<GraphPoint> GameOf(const std::vector<double>& values);

#endif
