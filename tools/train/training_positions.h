#ifndef SORVELT_TOOLS_TRAIN_TRAINING_POSITIONS_H
#define SORVELT_TOOLS_TRAIN_TRAINING_POSITIONS_H

#include <cstdint>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/pattern_evaluation.h"
#include "ai/search/transposition_table.h"

// One game of the search player against itself (hand-set evaluation, `depth`
// plies) after a random opening of 6 to 14 plies, all drawn from `seed`.
// Appends every position of the game at which the side to move has a move.
void PlaySelfPlayGame(uint64_t seed, int depth, std::vector<Bitboard>* positions);

// The final disc difference with perfect play, in hundredths of a disc. The
// table must be allocated; it is cleared first, so the label depends on the
// position alone.
int ExactLabel(const Bitboard& b, TranspositionTable* table);

// The value of a `depth`-ply search with the pattern weights, in hundredths
// of a disc (a finished game by its disc difference). Table as above.
int SearchLabel(const Bitboard& b, int depth, const PatternWeights& weights,
                TranspositionTable* table);

#endif
