// The mark on the disc just placed, on the game's own board pictures (its
// transcripts) and on pictures put together from them, through the decoder
// as the front end passes the bytes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/transcript.h"
#include "tests/tty/front_end_fixture.h"
#include "tty/cp932_decoder.h"
#include "tty/move_mark.h"

namespace {

Transcript Load(const std::string& name) {
    return LoadTranscript(std::string(SORVELT_TRANSCRIPTS) + "/" + name + ".txt");
}

// The code page 932 bytes decoded and marked in pieces that end at the cuts,
// then the end of the stream.
std::string Marked(const std::string& cp932, const std::vector<size_t>& cuts) {
    Cp932Decoder decoder;
    MoveMark mark;
    std::string out;
    std::string utf8;
    size_t from = 0;
    std::vector<size_t> ends = cuts;
    ends.push_back(cp932.size());
    for (const size_t end : ends) {
        utf8.clear();
        decoder.Decode(cp932.data() + from, end - from, &utf8);
        mark.Append(utf8, &out);
        from = end;
    }
    utf8.clear();
    decoder.Finish(&utf8);
    mark.Append(utf8, &out);
    mark.Release(&out);
    return out;
}

std::string MarkedWhole(const std::string& utf8) {
    return Marked(Utf8ToCp932(utf8), {});
}

// The pictures in the text, each from its header to its last line feed.
std::vector<std::string> Boards(const std::string& text) {
    std::vector<std::string> boards;
    for (size_t at = text.find(kHeader); at != std::string::npos; at = text.find(kHeader, at + 1)) {
        size_t end = at;
        for (int line = 0; line < 9; ++line) {
            end = text.find('\n', end) + 1;
        }
        boards.push_back(text.substr(at, end - at));
    }
    return boards;
}

// The picture with one square's character replaced.
std::string WithSquare(std::string board, const std::string& square, const std::string& glyph) {
    size_t row = kHeader.size();
    for (char r = '1'; r < square[1]; ++r) {
        row = board.find('\n', row) + 1;
    }
    board.replace(row + 3 * (1 + static_cast<size_t>(square[0] - 'a')), 3, glyph);
    return board;
}

std::string FirstLines(const std::string& text, int lines) {
    size_t end = 0;
    for (int line = 0; line < lines; ++line) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

// Equal texts, or the first line where they part.
testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
    if (expected == actual) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << FirstDifference(expected, actual);
}

struct GameCase {
    const char* transcript;
    std::vector<std::string> marks;  // by board; empty for none
};

TEST(MoveMark, MarksEveryMoveOfTheGamesOwnDialogues) {
    const GameCase cases[] = {
        {"full_game", MarksOfMoves(Load("full_game").input)},
        // Nine moves (the last ends the game), a refused redo, an undo, the
        // last move again and the final screen.
        {"short_game",
         {"", "c4", "c3", "c2", "b4", "a5", "f4", "g4", "c5", "d6", "", "", "d6", ""}},
        // Eight moves, a refused redo, an undo, a redo, a pass.
        {"forced_pass", {"", "c4", "c3", "c2", "b2", "e6", "c1", "a1", "a3", "", "", "", ""}},
        // The person's move, undone, redone, a refused redo.
        {"menu_human_vs_ai", {"", "d3", "", "", ""}},
        {"eof_at_game_over", {"", "c4", "c3", "c2", "b4", "a5", "f4", "g4", "c5", "d6", ""}},
        // A refused undo, refused squares between three moves, an undo, a
        // redo, a refused redo.
        {"squares", {"", "", "d3", "c3", "c4", "", "", ""}},
    };
    for (const GameCase& c : cases) {
        const std::string output = Load(c.transcript).output;
        ASSERT_EQ(BoardsIn(output), c.marks.size()) << c.transcript;
        EXPECT_TRUE(SameText(WithMarks(output, c.marks), MarkedWhole(output))) << c.transcript;
    }
}

TEST(MoveMark, GivesTheSameTextWhereverTheBytesAreCut) {
    for (const char* name : {"menu_human_vs_ai", "forced_pass"}) {
        const std::string output = Load(name).output;
        const std::string cp932 = Utf8ToCp932(output);
        const std::string whole = Marked(cp932, {});
        ASSERT_NE(whole, output) << name;  // there is a mark to keep
        for (size_t cut = 1; cut < cp932.size(); ++cut) {
            ASSERT_EQ(Marked(cp932, {cut}), whole) << name << " cut at " << cut;
        }
        std::vector<size_t> everyByte;
        for (size_t cut = 1; cut < cp932.size(); ++cut) {
            everyByte.push_back(cut);
        }
        EXPECT_EQ(Marked(cp932, everyByte), whole) << name;
    }
}

struct SequenceCase {
    const char* name;
    std::vector<std::string> parts;  // the text, in order
    std::vector<std::string> marks;  // by board; empty for none
};

TEST(MoveMark, MarksOnlyOneNewDiscWithDiscsTurnedToItsColour) {
    const std::vector<std::string> game = Boards(Load("short_game").output);
    ASSERT_GE(game.size(), 10u);
    const std::string& start = game[0];
    const std::string& c4 = game[1];  // black's c4 turns d4
    const std::string ask = "座標を入力してください　例：d8\n";
    const std::string redo = "一手Redoしました\n";
    const SequenceCase cases[] = {
        {"OneMove", {start, ask, c4, ask}, {"", "c4"}},
        {"TwoMoves", {start, ask, c4, ask, game[2], ask}, {"", "c4", "c3"}},
        {"NothingBetweenTheBoards", {start, c4, game[2]}, {"", "c4", "c3"}},
        {"TheFirstBoard", {c4}, {""}},
        {"TwoMovesAtOnce", {start, ask, game[2]}, {"", ""}},
        {"ASecondNewDisc", {start, WithSquare(c4, "h8", "●")}, {"", ""}},
        {"ADiscGoneBesideANewOne", {start, WithSquare(c4, "e5", "　")}, {"", ""}},
        {"ANewGame", {game[9], ask, start}, {"", ""}},
        {"AnUndo", {start, c4, ask, start}, {"", "c4", ""}},
        {"ARedraw", {start, c4, ask, c4}, {"", "c4", ""}},
        {"ARedo", {start, ask, redo, c4, ask}, {"", ""}},
        {"AMoveAfterARedo", {start, redo, c4, ask, game[2]}, {"", "", "c3"}},
        {"ARedoAnnouncedEarlier", {start, redo, ask, c4}, {"", "c4"}},
        {"ADiscAndNothingTurned", {start, ask, WithSquare(start, "a1", "●")}, {"", ""}},
        {"ADiscTurnedTheOtherWay", {start, WithSquare(c4, "e4", "○")}, {"", ""}},
        {"ADiscTurnedTheOtherWayBeforeIt", {game[4], WithSquare(game[5], "c3", "○")}, {"", ""}},
        {"AMoveBesideAPlayableMark", {start, WithSquare(c4, "h8", "＋")}, {"", "c4"}},
        // What the broken picture showed is unknown, so is the next one's move.
        {"AfterABrokenBoard", {start, FirstLines(c4, 6), ask, c4}, {"", "", ""}},
    };
    for (const SequenceCase& c : cases) {
        std::string text;
        for (const std::string& part : c.parts) {
            text += part;
        }
        ASSERT_EQ(BoardsIn(text), c.marks.size()) << c.name;
        EXPECT_TRUE(SameText(WithMarks(text, c.marks), MarkedWhole(text))) << c.name;
    }
}

// Where the disc that marks[k] names starts in the text.
size_t PlacedAt(const std::string& text, const std::vector<std::string>& marks) {
    return WithMarks(text, marks).find(MoveMark::kOn);
}

// Up to the placed disc the text flows on; from it only to the end of its
// board, so that the prompt behind the board comes with it.
TEST(MoveMark, HoldsBackFromThePlacedDiscToTheEndOfItsBoard) {
    const std::vector<std::string> game = Boards(Load("short_game").output);
    const std::string prompt = "座標を入力してください　例：d8\n";
    const std::string text = game[0] + prompt + game[1] + prompt;
    const size_t disc = PlacedAt(text, {"", "c4"});
    MoveMark mark;
    std::string out;
    mark.Append(text.substr(0, disc), &out);
    EXPECT_EQ(out, text.substr(0, disc));
    EXPECT_FALSE(mark.Holding());
    mark.Append(text.substr(disc, 3), &out);
    EXPECT_EQ(out, text.substr(0, disc));
    EXPECT_TRUE(mark.Holding());
    const size_t boardEnd = text.size() - prompt.size();
    mark.Append(text.substr(disc + 3, boardEnd - disc - 4), &out);
    EXPECT_TRUE(mark.Holding());
    mark.Append(text.substr(boardEnd - 1), &out);
    EXPECT_FALSE(mark.Holding());
    EXPECT_EQ(out, WithMarks(text, {"", "c4"}));
}

// The front end lets a board out unmarked when its rest is late; the board
// still counts for the next one.
TEST(MoveMark, ReleasedTextComesOutUnmarkedAndTheNextMoveIsMarked) {
    const std::vector<std::string> game = Boards(Load("short_game").output);
    const std::string text = game[0] + game[1] + game[2];
    const size_t cut = PlacedAt(text, {"", "c4"}) + 3 * 3;
    MoveMark mark;
    std::string out;
    mark.Append(text.substr(0, cut), &out);
    ASSERT_TRUE(mark.Holding());
    mark.Release(&out);
    EXPECT_FALSE(mark.Holding());
    EXPECT_EQ(out, text.substr(0, cut));
    mark.Append(text.substr(cut), &out);
    EXPECT_EQ(out, WithMarks(text, {"", "", "c3"}));
}

TEST(MoveMark, TextBesideTheBoardsPassesUnchanged) {
    const std::vector<std::string> game = Boards(Load("short_game").output);
    const std::string texts[] = {
        "",
        "● 2 / ○ 2\n1 : ●人間 vs ○AI\n",
        kHeader + "１●○●○●○●○\n２",  // cut short by the end
        game[0] + kHeader + "１　　\n",
        game[0] + game[1].substr(0, game[1].size() - 1) + "x\n",
        game[0] + "x" + game[1],  // a header that does not start its line
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(MarkedWhole(text), text) << text;
    }
}

}  // namespace
