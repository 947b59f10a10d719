#ifndef SORVELT_AI_SEARCH_POSITION_LINE_H
#define SORVELT_AI_SEARCH_POSITION_LINE_H

#include <cstddef>
#include <string>

#include "ai/search/bitboard.h"

// One position as a line of text: 64 squares a1, b1, ..., h1, a2, ..., h8
// (X or * black, O white, - or . empty), a space, and the side to move,
// which is written as a square of its colour is: X or * black, O white.
struct PositionLine {
    Bitboard board;  // seen from the side to move
    bool blackToMove = true;
};

// What is wrong with a line that is not a position.
struct PositionLineFault {
    enum Kind { kNone, kBadSquare, kTooFewSquares, kNoSide, kBadSide };
    Kind kind = kNone;
    int squares = 0;  // the squares read before the fault
    char found = 0;   // the character that is not a square or a side
};

// Reads the line without allocating; a trailing carriage return or blanks
// are allowed.
bool ReadPositionLine(const char* text, size_t size, PositionLine* position,
                      PositionLineFault* fault);

// A sentence that says what is wrong.
std::string DescribeFault(const PositionLineFault& fault);

// ReadPositionLine with the fault described in `error`.
bool ParsePositionLine(const std::string& text, PositionLine* position, std::string* error);

std::string FormatPositionLine(const PositionLine& position);

// The squares of each colour.
uint64_t BlackDiscs(const PositionLine& position);
uint64_t WhiteDiscs(const PositionLine& position);

#endif
