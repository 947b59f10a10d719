#ifndef SORVELT_NBOARD_NBOARD_TEXT_H
#define SORVELT_NBOARD_NBOARD_TEXT_H

#include <string>

#include "records/game_record.h"

// The protocol's spellings of squares, values and moves.

// "F5" for a square, "PA" for kPass.
std::string MoveName(int square);

// A value in discs with two decimals, never "-0.00".
std::string DiscText(double value);

// "F5", "f5/1.5/3.2" or "PA//0.4": the square (either case) or PA, then an
// optional evaluation and an optional time in seconds. False when it is not
// such a move.
bool ParseMoveText(const std::string& text, RecordMove* move);

// A whole decimal number, maybe signed, and nothing else.
bool ParseWhole(const std::string& text, long* value);

#endif
