// The moves of the game from the pictures it draws: moves, undos of one and
// two, redos, passes, pictures drawn again and pictures that explain nothing,
// and the transcript's text.
#include "tty/transcript_builder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/tty/front_end_fixture.h"
#include "tests/tty/game_pictures.h"

namespace {

// A picture and the transcript after it.
struct Step {
    Board picture;
    std::string text;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

std::string TextOf(const TranscriptBuilder& builder) {
    std::string text = "left over";
    builder.WriteText(&text);
    return text;
}

TEST(TranscriptBuilder, FollowsTheGameThroughItsPictures) {
    // c4 c3 c2 b4 a5 f4 g4 c5 d6, the last ending the game.
    const std::vector<Board> g = PicturesOf(TranscriptOutput("short_game"));
    // d3 c3 c4 from the same start, with refused squares between.
    const std::vector<Board> s = PicturesOf(TranscriptOutput("squares"));
    // c4 c3 c2 b2 e6 c1 a1 a3; black then has to pass.
    const std::vector<Board> f = PicturesOf(TranscriptOutput("forced_pass"));
    ASSERT_GE(g.size(), 10u);
    ASSERT_GE(s.size(), 3u);
    ASSERT_GE(f.size(), 13u);
    const Board& start = g[0];
    ASSERT_EQ(s[2], With(With(start, "d3", Disc::kBlack), "d4", Disc::kBlack));
    ASSERT_EQ(f[12], f[8]);  // the pass: white's prompt with black's board
    const Board twoNewDiscs = With(g[2], "h8", Disc::kBlack);
    const Board nothingTurned = With(start, "c4", Disc::kBlack);

    const SequenceCase cases[] = {
        {"Moves", {{start, ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}, {g[3], "c4c3c2\n"}}},
        {"AnUndo", {{start, ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}, {g[1], "c4\n"}}},
        {"TwoUndos",
         {{start, ""},
          {g[1], "c4\n"},
          {g[2], "c4c3\n"},
          {g[3], "c4c3c2\n"},
          {g[2], "c4c3\n"},
          {g[1], "c4\n"}}},
        // The computer's reply and the person's move undone at once.
        {"AnUndoOfTwo",
         {{start, ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}, {g[3], "c4c3c2\n"}, {g[1], "c4\n"}}},
        {"UndoneToTheStart", {{start, ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}, {start, ""}}},
        {"ARedo",
         {{start, ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}, {g[1], "c4\n"}, {g[2], "c4c3\n"}}},
        {"AnotherMoveAfterAnUndo",
         {{start, ""}, {g[1], "c4\n"}, {start, ""}, {s[2], "d3\n"}, {s[3], "d3c3\n"}}},
        {"APass",
         {{f[0], ""},
          {f[1], "c4\n"},
          {f[2], "c4c3\n"},
          {f[3], "c4c3c2\n"},
          {f[4], "c4c3c2b2\n"},
          {f[5], "c4c3c2b2e6\n"},
          {f[6], "c4c3c2b2e6c1\n"},
          {f[7], "c4c3c2b2e6c1a1\n"},
          {f[8], "c4c3c2b2e6c1a1a3\n"},
          {f[12], "c4c3c2b2e6c1a1a3\n"}}},
        {"APictureDrawnAgain",
         {{start, ""}, {start, ""}, {g[1], "c4\n"}, {g[1], "c4\n"}, {g[2], "c4c3\n"}}},
        // What comes next follows the last picture that was explained.
        {"TwoMovesInOnePicture",
         {{start, ""}, {g[2], ""}, {g[3], ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}}},
        {"ASecondNewDisc", {{start, ""}, {g[1], "c4\n"}, {twoNewDiscs, "c4\n"}, {g[2], "c4c3\n"}}},
        {"ANewDiscAndNothingTurned", {{start, ""}, {nothingTurned, ""}, {g[1], "c4\n"}}},
        {"ADiscGone",
         {{start, ""}, {g[1], "c4\n"}, {With(g[1], "e5", Disc::kNone), "c4\n"}, {g[2], "c4c3\n"}}},
        {"ABoardOfAnotherLine",
         {{start, ""}, {g[1], "c4\n"}, {g[2], "c4c3\n"}, {s[3], "c4c3\n"}, {g[3], "c4c3c2\n"}}},
        // A game counts from the standard start, and starts there again.
        {"NoStartYet", {{g[1], ""}, {g[2], ""}, {start, ""}, {g[1], "c4\n"}}},
        {"ANewGame",
         {{start, ""},
          {g[1], "c4\n"},
          {g[2], "c4c3\n"},
          {g[3], "c4c3c2\n"},
          {start, ""},
          {s[2], "d3\n"}}},
    };
    for (const SequenceCase& c : cases) {
        TranscriptBuilder builder;
        std::string before;
        for (size_t k = 0; k < c.steps.size(); ++k) {
            const Step& step = c.steps[k];
            EXPECT_EQ(builder.Add(step.picture), step.text != before) << c.name << " step " << k;
            EXPECT_EQ(TextOf(builder), step.text) << c.name << " step " << k;
            before = step.text;
        }
    }
}

// A whole game with two passes, each square typed in order, the final screen
// drawing the last board again.
TEST(TranscriptBuilder, HoldsEveryMoveOfAWholeGame) {
    std::string typed;
    for (const std::string& square : MarksOfMoves(FullGameInput())) {
        typed += square;
    }
    ASSERT_EQ(typed.size(), 2u * 60);
    TranscriptBuilder builder;
    for (const Board& picture : PicturesOf(TranscriptOutput("full_game"))) {
        builder.Add(picture);
    }
    EXPECT_EQ(builder.Moves().size(), 60u);
    EXPECT_EQ(TextOf(builder), typed + "\n");
}

}  // namespace
