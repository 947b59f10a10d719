/*
 * Compares what PrintBoard writes with boards spelled out in the tests. Draw captures the output
 * for one colour as code page 932 bytes; two tests compare those bytes, and the other two convert
 * them to UTF-8 to look for single rows and for the mark ＋ on squares open to that colour. Each
 * test has a board of its own, at the starting position unless SetBoard fills it.
 */
#include "console/board_view.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/board_text.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"

namespace {

std::string Draw(IBoard* board, Disc disc) {
    return Capture([&](FILE* out) { PrintBoard(out, board, disc); });
}

TEST(PrintBoard, StartingPositionForBlackByteForByte) {
    Board board;
    const std::string expected = Utf8ToCp932(
        "　ＡＢＣＤＥＦＧＨ\n"
        "１　　　　　　　　\n"
        "２　　　　　　　　\n"
        "３　　　＋　　　　\n"
        "４　　＋○●　　　\n"
        "５　　　●○＋　　\n"
        "６　　　　＋　　　\n"
        "７　　　　　　　　\n"
        "８　　　　　　　　\n");
    EXPECT_EQ(Draw(&board, BLACK), expected);
}

TEST(PrintBoard, RowFourExactBytes) {
    Board board;
    const std::string picture = Draw(&board, BLACK);
    const size_t start = picture.find("\x82\x53");  // the label ４
    ASSERT_NE(start, std::string::npos);
    // Two bytes for each of the nine characters and one for the line end: 9 * 2 + 1 = 19.
    EXPECT_EQ(picture.substr(start, 19),
              "\x82\x53\x81\x40\x81\x40\x81\x7b\x81\x9b\x81\x9c\x81\x40\x81\x40\x81\x40\n");
}

TEST(PrintBoard, MarksTheSquaresOfTheColourAsked) {
    Board board;
    const std::string white = Cp932ToUtf8(Draw(&board, WHITE));
    EXPECT_NE(white.find("３　　　　＋　　　\n"), std::string::npos);
    EXPECT_NE(white.find("４　　　○●＋　　\n"), std::string::npos);
    EXPECT_NE(white.find("５　　＋●○　　　\n"), std::string::npos);
    EXPECT_NE(white.find("６　　　＋　　　　\n"), std::string::npos);
    // A value that is no colour marks nothing.
    EXPECT_EQ(Cp932ToUtf8(Draw(&board, EMPTY)).find("＋"), std::string::npos);
}

TEST(PrintBoard, FinishedGameShowsNoMarkForEitherColour) {
    Board board;
    // The lone white disc on e8 touches no black one, and on the bottom edge it could be bracketed
    // only along row 8, where Black has none. So neither colour can move.
    const char* const rows[kBoardSize] = {"xxxxxxxx", "xxxxxxxx", "xxxxxxxx", "xxxxxxxx",
                                          "xxxx....", "........", "........", "....o..."};
    SetBoard(&board, rows);
    for (Disc disc : {BLACK, WHITE}) {
        const std::string picture = Cp932ToUtf8(Draw(&board, disc));
        EXPECT_EQ(picture.find("＋"), std::string::npos);
        EXPECT_NE(picture.find("８　　　　○　　　\n"), std::string::npos);
    }
}

}  // namespace
