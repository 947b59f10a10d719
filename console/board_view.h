#ifndef SORVELT_CONSOLE_BOARD_VIEW_H
#define SORVELT_CONSOLE_BOARD_VIEW_H

#include <cstdio>

#include "engine/board.h"

// Draws the board as nine lines of full-width characters, marking the empty
// squares on which disc may play.
void PrintBoard(FILE* out, IBoard* board, Disc disc);
void PrintBoard(IBoard* board, Disc disc);

#endif
