// The game's texts in the answers, from the board alone.
#include "gtp/gtp_board_text.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_data.h"

namespace {

// Takes data() with size(), so the comparison covers exactly the bytes the answer counts.
std::string TextOf(const GtpAnswer& text) {
    return std::string(text.data(), text.size());
}

// The first squares from a1 on black, the next ones white, the rest empty.
void SetUpDiscs(int32_t black, int32_t white, GameData* game) {
    Disc cells[kSquareCount];
    for (int32_t square = 0; square < kSquareCount; ++square) {
        // Squares run along a row first: 8 black and 7 white fill row 1 with black and a2 to g2
        // with white, leaving h2 empty.
        cells[square] = square < black ? BLACK : square < black + white ? WHITE : EMPTY;
    }
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(game->SetUp(cells));
}

// The column comes first, counted from 0: {2, 4} is column C, row 5. Appending without Clear runs
// the three together.
TEST(GtpBoardText, WritesTheCornersAsTheProtocolDoes) {
    GtpAnswer text;
    AppendVertex(Position{0, 0}, &text);
    AppendVertex(Position{7, 7}, &text);
    AppendVertex(Position{2, 4}, &text);
    EXPECT_EQ(TextOf(text), "A1H8C5");
}

// The score is the plain disc difference, empty squares going to nobody: 3 against 10 gives W+7
// with 51 squares empty.
TEST(GtpBoardText, ScoresEitherSideAheadAndADraw) {
    GameData game;
    GtpAnswer text;
    AppendScore(*game.board, &text);
    EXPECT_EQ(TextOf(text), "0");

    SetUpDiscs(8, 7, &game);
    // The Append functions add to what is there, so the earlier score must go first.
    text.Clear();
    AppendScore(*game.board, &text);
    EXPECT_EQ(TextOf(text), "B+1");

    SetUpDiscs(3, 10, &game);
    text.Clear();
    AppendScore(*game.board, &text);
    EXPECT_EQ(TextOf(text), "W+7");
}

TEST(GtpBoardText, DrawsTheBoardWithTheSideToMoveLast) {
    GameData game;
    SetUpDiscs(8, 7, &game);
    GtpAnswer text;
    AppendBoardPicture(*game.board, WHITE, &text);
    EXPECT_EQ(TextOf(text),
              "\n  A B C D E F G H\n"
              "1 X X X X X X X X\n"
              "2 O O O O O O O .\n"
              "3 . . . . . . . .\n"
              "4 . . . . . . . .\n"
              "5 . . . . . . . .\n"
              "6 . . . . . . . .\n"
              "7 . . . . . . . .\n"
              "8 . . . . . . . .\n"
              "X 8, O 7, O to move");
}

// The last line: the side to move while either side has a move, else the
// end of the game, whichever side was to move.
TEST(GtpBoardText, SaysTheGameIsOverWhenNeitherSideCanMove) {
    // With 8 and 7, black can take a3 over a2, while white can flip nothing in row 1; the second
    // row still names white. One colour alone, or a full board, ends the game.
    const struct {
        int32_t black;
        int32_t white;
        Disc toMove;
        const char* last;
    } table[] = {
        {8, 7, BLACK, "\nX 8, O 7, X to move"},     {8, 7, WHITE, "\nX 8, O 7, O to move"},
        {8, 0, BLACK, "\nX 8, O 0, game over"},     {0, 5, WHITE, "\nX 0, O 5, game over"},
        {32, 32, WHITE, "\nX 32, O 32, game over"},
    };
    for (const auto& row : table) {
        GameData game;
        SetUpDiscs(row.black, row.white, &game);
        GtpAnswer text;
        AppendBoardPicture(*game.board, row.toMove, &text);
        const std::string picture = TextOf(text);
        const std::string last = row.last;
        // Keeps the unsigned subtraction below from wrapping.
        ASSERT_GE(picture.size(), last.size());
        EXPECT_EQ(picture.substr(picture.size() - last.size()), last) << picture;
    }
}

}  // namespace
