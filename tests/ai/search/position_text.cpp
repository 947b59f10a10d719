/*
 * Turns position lines into bitboards for tests.
 */
#include "tests/ai/search/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/search/position_line.h"

Bitboard PositionOf(const char* line) {
    PositionLine p;
    std::string error;
    // A failure here is non-fatal: p.board is still returned.
    EXPECT_TRUE(ParsePositionLine(line, &p, &error)) << error;
    return p.board;
}
