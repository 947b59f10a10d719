#ifndef SORVELT_TESTS_RECORDS_RECORD_GAMES_H
#define SORVELT_TESTS_RECORDS_RECORD_GAMES_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "records/game_record.h"

// A real game of 57 squares that ends with three empty squares, with black's
// passes at its 55th and 57th plies, written without them.
extern const char kPassingGame[];
// Black wipes white out in nine moves.
extern const char kWipeOut[];

// A game of random legal moves from the standard start, played by the
// bitboard rules alone, passes included: whole, or cut after `plies` plies.
GameRecord RandomGame(uint32_t seed, int plies = 200);

// The same start, plies and fields, each ply with the same extras.
testing::AssertionResult SameGame(const GameRecord& expected, const GameRecord& actual);

// A record no reader would make, to see that a failed read leaves it alone.
GameRecord Untouched();

#endif
