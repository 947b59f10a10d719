#ifndef SORVELT_TESTS_SUPPORT_BOARD_TEXT_H
#define SORVELT_TESTS_SUPPORT_BOARD_TEXT_H

#include <ostream>
#include <string>

#include "ai/search/bitboard.h"
#include "engine/board.h"

// Boards as text: eight rows of eight squares, row 1 first, column a
// leftmost, each row ended by a line feed: 'x' black, 'o' white, '.' empty.
// This is what BoardText writes and LoadBoard reads; LoadBoard throws on
// anything else.
void LoadBoard(Board* board, const std::string& text);
std::string BoardText(const IBoard* board);

// The same from eight separate rows, for boards written in a test.
void SetBoard(Board* board, const char* const rows[kBoardSize]);

// Square names such as "d3", as the one square namer gives them; a position
// off the board is {x, y}.
Position Sq(const char* name);
std::string SquareName(const Position& pos);

// GoogleTest prints a square by its name.
void PrintTo(const Position& pos, std::ostream* os);

#endif
