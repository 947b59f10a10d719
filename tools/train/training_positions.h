#ifndef SORVELT_TOOLS_TRAIN_TRAINING_POSITIONS_H
#define SORVELT_TOOLS_TRAIN_TRAINING_POSITIONS_H

#include <cstdint>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/pattern_evaluation.h"
#include "ai/search/transposition_table.h"

// One game of the search player against itself, `depth` plies deep (by the
// pattern weights, or the hand-set evaluation when they are null), after a
// random opening of 4 to 20 plies, all drawn from `seed`. Appends every
// position of the game at which the side to move has a move. The table, if
// any, is cleared first, so the game depends on the seed and depth alone.
void PlayTrainingGame(uint64_t seed, int depth, const PatternWeights* weights,
                      TranspositionTable* table, std::vector<Bitboard>* positions);

// The final disc difference with perfect play, in hundredths of a disc. The
// table must be allocated. Cleared first, unless `clear` is false: what an
// earlier solve of the same game left there speeds up the later positions
// (an exact score does not depend on it).
int ExactLabel(const Bitboard& b, TranspositionTable* table, bool clear = true);

// The value of a `depth`-ply search with the pattern weights, in hundredths
// of a disc (a finished game by its disc difference). Table as above.
int SearchLabel(const Bitboard& b, int depth, const PatternWeights& weights,
                TranspositionTable* table);

#endif
