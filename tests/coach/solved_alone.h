#ifndef SORVELT_TESTS_COACH_SOLVED_ALONE_H
#define SORVELT_TESTS_COACH_SOLVED_ALONE_H

#include "ai/search/bitboard.h"

// The exact value of a position for its side to move, by a solver of its
// own on one thread and without a table: what the coach is checked against.
int SolvedAlone(const Bitboard& b);

#endif
