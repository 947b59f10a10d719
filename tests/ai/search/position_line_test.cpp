// The lines that tools, the benchmarks and sorvelt-gtp's set-up read.
#include "ai/search/position_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Black to move takes b1 with c1 and wipes white out.
const std::string kWipeOut = "XO-------------------------------------------------------------- X";

TEST(PositionLine, ReadsBothSpellingsAndTheSideToMove) {
    PositionLine p;
    std::string error;
    ASSERT_TRUE(ParsePositionLine(kWipeOut + "\r", &p, &error)) << error;
    EXPECT_TRUE(p.blackToMove);
    EXPECT_EQ(p.board.player, Bit(0));
    EXPECT_EQ(p.board.opponent, Bit(1));
    std::string other = "*O" + std::string(61, '.') + "o O";
    ASSERT_TRUE(ParsePositionLine(other, &p, &error)) << error;
    EXPECT_FALSE(p.blackToMove);
    EXPECT_EQ(p.board.player, Bit(1) | Bit(63));
    EXPECT_EQ(p.board.opponent, Bit(0));
    EXPECT_EQ(FormatPositionLine(p), "XO" + std::string(61, '-') + "O O");
    // * is black as a side to move too, as it is as a square.
    ASSERT_TRUE(ParsePositionLine(kWipeOut.substr(0, 65) + "*", &p, &error)) << error;
    EXPECT_TRUE(p.blackToMove);
    EXPECT_EQ(p.board.player, Bit(0));
}

TEST(PositionLine, SaysWhatIsWrong) {
    const struct {
        std::string line;
        const char* says;
    } table[] = {
        {kWipeOut.substr(0, 63), "only 63 squares"},
        {"XZ" + kWipeOut.substr(2), "square 2 is 'Z'"},
        {kWipeOut.substr(0, 64), "followed by a space and the side to move"},
        {kWipeOut.substr(0, 64) + "X", "followed by a space"},
        {kWipeOut.substr(0, 64) + " B", "the side to move is 'B'"},
        {kWipeOut + " X", "followed by a space and the side to move"},
    };
    for (const auto& row : table) {
        PositionLine p;
        std::string error;
        EXPECT_FALSE(ParsePositionLine(row.line, &p, &error)) << row.line;
        EXPECT_NE(error.find(row.says), std::string::npos) << error;
    }
}

}  // namespace
