#ifndef SORVELT_REVIEW_EVALUATION_GRAPH_H
#define SORVELT_REVIEW_EVALUATION_GRAPH_H

#include <string>
#include <vector>

// What the graphs show of one ply of a reviewed game.
struct GraphPoint {
    int ply = 0;            // 1 for the first move of the game
    double blackValue = 0;  // the evaluation after the ply, discs, Black's view
    bool exact = false;     // solved, not estimated
    bool mistake = false;   // the move that led here lost at least the mistake threshold
    bool blackMoved = true;
};

// Any of them may be empty.
struct GraphTitle {
    std::string black, white, result;
};

// The discs at the top of both graphs, and at the bottom as -scale: the
// largest value rounded up to a multiple of 8, at least 8 and at most 64, so
// that one game's graphs share a scale and a near-even game is not drawn as
// a landslide.
int GraphScale(const std::vector<GraphPoint>& points);

// A value as the graphs draw it: within -64..64, and 0 for no number.
double GraphValue(double blackValue);

#endif
