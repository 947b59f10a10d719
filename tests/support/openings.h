#ifndef SORVELT_TESTS_SUPPORT_OPENINGS_H
#define SORVELT_TESTS_SUPPORT_OPENINGS_H

#include <string>
#include <vector>

// Positions that the tests and the benchmark share. A line of play is its
// squares from the start, black first, the colours taking turns.
namespace openings {

using Moves = std::vector<std::string>;

// Black is to move and has no square; white has.
extern const Moves kBlackMustPass;
// White is to move and has no square; black has.
extern const Moves kWhiteMustPass;
// Neither colour can move; black moved last.
extern const Moves kFinished;

// The squares as the dialogue reads them: one line each.
std::string Lines(const Moves& moves);

// Boards in the text of board_text.h.
extern const char* const kStart;
// Every square taken, the rows alternately black and white.
extern const char* const kFullBoard;
// Black's a1 turns seven white discs in three lines: d1, c1, b1 (right),
// c3, b2 (down and right), a3, a2 (down).
extern const char* const kSevenFlips;
// A crowded middle game: 40 discs, black to move with 11 squares.
extern const char* const kMiddleGame;

}  // namespace openings

#endif
