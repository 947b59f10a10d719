#ifndef SORVELT_TESTS_AI_SEARCH_RANDOM_POSITION_H
#define SORVELT_TESTS_AI_SEARCH_RANDOM_POSITION_H

#include <random>

#include "ai/search/bitboard.h"
#include "engine/board.h"

// The engine's board as the search sees it, from the side of `toMove`.
Bitboard ToBitboard(const Board& board, Disc toMove);

// Plays random legal moves on the engine's board from the start until
// `empties` squares are left and the side to move (written to *toMove) has a
// move. False when the game ended first.
bool PlayRandomly(std::mt19937* rng, int empties, Board* board, Disc* toMove);

// A random position with `empties` empty squares, from the side to move,
// who has a move: random games until one gets there.
Bitboard RandomBitboard(std::mt19937* rng, int empties);

#endif
