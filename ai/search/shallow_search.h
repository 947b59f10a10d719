#ifndef SORVELT_AI_SEARCH_SHALLOW_SEARCH_H
#define SORVELT_AI_SEARCH_SHALLOW_SEARCH_H

#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/evaluator.h"

// Beyond every score of a shallow search.
constexpr int kShallowInfinity = 1 << 24;

// A fail-soft alpha-beta search of `depth` plies by the evaluation alone,
// with no table and no clock: what orders the exact solver's moves, guesses
// its score and tests its ProbCut. A finished game it meets scores as one
// (score_scale.h). Each position it visits adds one to *nodes.
int ShallowSearch(const Bitboard& b, int depth, int alpha, int beta, const Evaluator& evaluate,
                  uint64_t* nodes);

#endif
