#ifndef SORVELT_TESTS_AI_SEARCH_POSITION_TEXT_H
#define SORVELT_TESTS_AI_SEARCH_POSITION_TEXT_H

#include "ai/search/bitboard.h"

// The position of a position line (ai/search/position_line.h), from the side
// to move; a line that does not read fails the test.
Bitboard PositionOf(const char* line);

#endif
