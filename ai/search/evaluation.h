#ifndef SORVELT_AI_SEARCH_EVALUATION_H
#define SORVELT_AI_SEARCH_EVALUATION_H

#include "ai/search/bitboard.h"
#include "ai/search/score_scale.h"

// What each feature is worth, in hundredths of a disc.
struct EvaluationWeights {
    int mobility;  // per move more than the opponent has
    int frontier;  // per empty square next to the opponent's discs more
    int corner;    // per corner held
    int xSquare;   // per disc diagonally next to an empty corner (a cost)
    int cSquare;   // per disc beside an empty corner on the edge (a cost)
    int stable;    // per stable disc more
    int parity;    // for the side to move when the number of empties is odd
};

// Mobility matters most in the middle game; corners and stable discs are
// what lasts. docs/performance.md shows what each term is worth in games.
constexpr EvaluationWeights kEvaluationWeights = {90, 25, 700, 250, 90, 120, 60};

// How good the position looks for the side to move, in hundredths of a disc
// (positive is good), within the range of a disc difference.
int Evaluate(const Bitboard& b, const EvaluationWeights& w = kEvaluationWeights);

#endif
