#ifndef SORVELT_TOOLS_PROBCUT_PROBCUT_MEASURE_H
#define SORVELT_TOOLS_PROBCUT_PROBCUT_MEASURE_H

#include <cstdint>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/probcut.h"
#include "ai/search/transposition_table.h"

// The shallow test of a clearly best move: its depths and margins.
constexpr int kClearDepths[] = {4, 6};
constexpr int kClearMargins[] = {200, 400, 800, 1600};
constexpr int kClearCases = 2 * 4;

// What was measured on one position.
struct Measured {
    int empties = 0;
    int deepest = 0;                       // the deepest depth searched
    int value[kProbCutMaxDepth + 1] = {};  // by depth, from 1
    int move = kPass;                      // of the deepest search
    int exact = 0;                         // in discs, when solved
    bool solved = false;
    int endShallow = 0;
    int clearMove[kClearCases] = {};  // kPass: not clearly best
};

// Every second position after the random opening of one self-play game (3
// plies deep, 4 to 12 random plies) at which the side to move has a move.
void PlayProbCutGame(uint32_t seed, const PatternWeights* weights, TranspositionTable* table,
                     std::vector<Bitboard>* positions);

// Searches the position at every depth up to `depth`, tests its clearly best
// moves, and solves it when it has no more than `endEmpties` empty squares.
void Measure(const Bitboard& b, int depth, int endEmpties, const PatternWeights* weights,
             TranspositionTable* table, TranspositionTable* endTable, Measured* m);

#endif
