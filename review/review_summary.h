#ifndef SORVELT_REVIEW_REVIEW_SUMMARY_H
#define SORVELT_REVIEW_REVIEW_SUMMARY_H

#include <vector>

#include "coach/game_analysis.h"

// A move that loses `threshold` discs or more: a mistake when the loss is
// exact, a possible one when a selective search found it.
enum class MoveFlag { kNone, kPossibleMistake, kMistake };
MoveFlag FlagOf(const PlyVerdict& verdict, double threshold);

// One colour's game: its moves (passes not counted), what they lost in all,
// the moves flagged, and the move that lost most (the first of equals).
struct ColourSummary {
    bool black = true;
    int moves = 0;
    double totalLoss = 0;
    int mistakes = 0;
    int possibleMistakes = 0;
    double largestLoss = 0;
    const PlyVerdict* largest = nullptr;  // null when no move lost anything
};
ColourSummary Summarise(const std::vector<PlyVerdict>& verdicts, bool black, double threshold);

#endif
