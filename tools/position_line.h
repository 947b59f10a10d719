#ifndef SORVELT_TOOLS_POSITION_LINE_H
#define SORVELT_TOOLS_POSITION_LINE_H

#include <string>

#include "ai/search/bitboard.h"

// One position as a line of text: 64 squares a1, b1, ..., h1, a2, ..., h8
// (X or * black, O white, - or . empty), a space, and X or O to move.
struct PositionLine {
    Bitboard board;  // seen from the side to move
    bool blackToMove = true;
};

// False with a message that says what is wrong; a trailing carriage return
// or blanks are allowed.
bool ParsePositionLine(const std::string& text, PositionLine* position, std::string* error);

std::string FormatPositionLine(const PositionLine& position);

#endif
