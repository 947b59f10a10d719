#ifndef SORVELT_AI_SEARCH_PATTERN_EVALUATION_H
#define SORVELT_AI_SEARCH_PATTERN_EVALUATION_H

#include <cstdint>

#include "ai/search/bitboard.h"

// The pattern evaluation: a learned weight for each configuration of a few
// groups of squares (each square empty, own or the opponent's), the groups
// that symmetry maps onto each other sharing one table, plus weights for
// mobility, parity and a constant; one set of weights per stage of the game.

// The stage of a position is its number of empty squares divided by this.
constexpr int kPatternStageEmpties = 4;
constexpr int kPatternStages = 16;

// Where each kind of group starts in a stage's weights; a configuration adds
// sum(3^i * cell_i) to it, with cell 0 empty, 1 own, 2 the opponent's.
enum PatternOffset : uint32_t {
    kEdgeOffset = 0,            // a1..h1 with b2 and g2: 3^10
    kCorner3x3Offset = 59049,   // a1..c3: 3^9
    kCorner2x5Offset = 78732,   // a1..e1, a2..e2: 3^10
    kRow2Offset = 137781,       // a2..h2: 3^8
    kRow3Offset = 144342,       // a3..h3
    kRow4Offset = 150903,       // a4..h4
    kDiagonal8Offset = 157464,  // a1..h8
    kDiagonal7Offset = 164025,  // 3^7
    kDiagonal6Offset = 166212,  // 3^6
    kDiagonal5Offset = 166941,  // 3^5
    kDiagonal4Offset = 167184,  // 3^4
    kMobilityOffset = 167265,   // per move more than the opponent has
    kParityOffset = 167266,     // when the number of empties is odd
    kBiasOffset = 167267,       // always
    kPatternStageSize = 167268,
};

// Groups on the board: 4 edges, 4 corner squares, 8 corner rectangles,
// 4 lines of each of rows 2 to 4, 2 long diagonals and 4 of each shorter one.
constexpr int kPatternGroups = 46;

// The index within a stage's weights of each group's configuration.
void PatternIndices(const Bitboard& b, uint32_t* indices);

inline int PatternStage(const Bitboard& b) {
    return PopCount(Empties(b)) / kPatternStageEmpties;
}

// kPatternStages * kPatternStageSize weights in hundredths of a disc.
struct PatternWeights {
    const int16_t* weights = nullptr;
};

// How good the position looks for the side to move, in hundredths of a disc,
// within the range of a disc difference.
int EvaluatePatterns(const Bitboard& b, const PatternWeights& w);

#endif
