#ifndef SORVELT_REVIEW_REVIEW_REPORT_H
#define SORVELT_REVIEW_REVIEW_REPORT_H

#include <string>
#include <vector>

#include "coach/game_analysis.h"
#include "review/review_summary.h"

// A value in discs as the review shows it: whole discs when exact ("+6",
// "0", "-12"), tenths when estimated ("+0.4").
std::string ShownValue(double discs, bool exact);
// A loss, which is never negative, without a sign: "6", "2.4".
std::string ShownLoss(double discs, bool exact);

// The table's heading, and one line a ply: its number, the side, the move
// played and its value, the best move and its value, the loss, the search
// (its depth, or exact) and the flag.
std::string TableHeading();
std::string TableLine(const PlyVerdict& verdict, double threshold);

// "Black  30 moves, lost 12 discs in all, 2 mistakes (1 possible), the
// largest 6 at move 38 (b2)".
std::string SummaryLine(const ColourSummary& summary);

// JSON Lines for scripts: one object a ply, values in discs from the
// mover's view, a pass with "played": "pass", and the nodes its search
// took; then one per colour with "summary".
std::string JsonPlyLine(const PlyVerdict& verdict, double threshold);
std::string JsonSummaryLine(const ColourSummary& summary);

#endif
