// The move between two pictures: every move of a whole game, and nothing for
// a picture that the rules do not reach in one move.
#include "tty/picture_move.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/tty/front_end_fixture.h"
#include "tests/tty/game_pictures.h"

namespace {

// In the whole game every line after the menu's draws one board: a square
// its move, a pass or the last line the same board again.
TEST(MoveBetween, IsEveryMoveTypedInAWholeGameAndNoneAtItsPasses) {
    const std::vector<Board> pictures = PicturesOf(TranscriptOutput("full_game"));
    const std::vector<std::string> typed = MarksOfMoves(FullGameInput());
    ASSERT_EQ(pictures.size(), typed.size());
    int passes = 0;
    for (size_t k = 1; k < pictures.size(); ++k) {
        passes += typed[k].empty();
        EXPECT_EQ(MoveBetween(pictures[k - 1], pictures[k]),
                  typed[k].empty() ? -1 : SquareOf(typed[k]))
            << "board " << k;
    }
    EXPECT_GE(passes, 2);
}

Disc Other(Disc disc) {
    return disc == Disc::kBlack ? Disc::kWhite : Disc::kBlack;
}

// Each move of the game with one of its turned discs left, one more disc
// turned, or one disc taken away, is no move at all.
TEST(MoveBetween, RefusesAMoveWithADiscTurnedTooFewOrTooManyOrGone) {
    const std::vector<Board> pictures = PicturesOf(TranscriptOutput("full_game"));
    int tried = 0;
    for (size_t k = 1; k < pictures.size(); ++k) {
        const Board& before = pictures[k - 1];
        const Board& after = pictures[k];
        const int placed = MoveBetween(before, after);
        if (placed < 0) {
            continue;
        }
        for (size_t square = 0; square < after.size(); ++square) {
            if (static_cast<int>(square) == placed || after[square] == Disc::kNone) {
                continue;
            }
            Board changed = after;
            changed[square] = Other(after[square]);
            EXPECT_EQ(MoveBetween(before, changed), -1) << "board " << k << " square " << square;
            changed[square] = Disc::kNone;
            EXPECT_EQ(MoveBetween(before, changed), -1) << "board " << k << " square " << square;
            ++tried;
        }
    }
    EXPECT_GT(tried, 1000);
}

struct PairCase {
    const char* name;
    Board before;
    Board after;
    int move;
};

TEST(MoveBetween, FindsOneNewDiscThatOutflanks) {
    const std::vector<Board> game = PicturesOf(TranscriptOutput("short_game"));
    ASSERT_GE(game.size(), 3u);
    const Board& start = game[0];
    const Board& c4 = game[1];  // black's c4 turns d4
    const PairCase cases[] = {
        {"TheMove", start, c4, SquareOf("c4")},
        {"TheSameBoard", c4, c4, -1},
        {"TwoMovesAtOnce", start, game[2], -1},
        {"AnUndo", game[2], c4, -1},
        {"ASecondNewDisc", start, With(c4, "h8", Disc::kBlack), -1},
        {"ANewDiscAndNothingTurned", start, With(start, "c4", Disc::kBlack), -1},
        {"ANewDiscThatOutflanksNothing", start, With(start, "a1", Disc::kBlack), -1},
        {"TheOtherColourOnTheNewDisc", start, With(c4, "c4", Disc::kWhite), -1},
        {"ADiscGoneBesideIt", start, With(c4, "e5", Disc::kNone), -1},
    };
    for (const PairCase& c : cases) {
        EXPECT_EQ(MoveBetween(c.before, c.after), c.move) << c.name;
    }
}

}  // namespace
