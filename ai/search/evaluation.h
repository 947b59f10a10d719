#ifndef SORVELT_AI_SEARCH_EVALUATION_H
#define SORVELT_AI_SEARCH_EVALUATION_H

#include "ai/search/bitboard.h"

// One disc of final difference is worth this much of an evaluation.
constexpr int kDiscValue = 100;

// How good the position looks for the side to move, in hundredths of a disc
// (positive is good): mobility, frontier, corners and the squares next to
// empty corners, stable discs and parity.
int Evaluate(const Bitboard& b);

#endif
