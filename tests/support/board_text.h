#ifndef SORVELT_TESTS_SUPPORT_BOARD_TEXT_H
#define SORVELT_TESTS_SUPPORT_BOARD_TEXT_H

#include <string>

#include "engine/board.h"

// Boards as eight rows of text, row 1 first, column a leftmost:
// 'x' black, 'o' white, '.' empty.
void SetBoard(Board* board, const char* const rows[8]);
std::string BoardText(IBoard* board);

// Square names such as "d3".
Position Sq(const char* name);
std::string SqName(const Position& pos);

#endif
