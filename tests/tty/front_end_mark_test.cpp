// The mark on the disc just placed, on pseudo-terminals and without one:
// where it shows, where it never does, and bytes that arrive in any pieces.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/posix_launch.h"
#include "tests/tty/front_end_fixture.h"
#include "tests/tty/pty_terminal.h"

namespace {

const std::string kMarkOn = "\x1b[7m";
const std::string kMarkOff = "\x1b[27m";

// The fake game's steps that write the bytes in pieces of `size`.
std::vector<std::string> WritesOf(const std::string& bytes, size_t size) {
    std::vector<std::string> steps;
    for (size_t at = 0; at < bytes.size(); at += size) {
        std::string hex;
        for (const char b : bytes.substr(at, size)) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(b));
            hex += pair;
        }
        steps.push_back(hex);
    }
    return steps;
}

// The game's own output: its code page 932 bytes.
std::string GameBytes(const std::string& input) {
    return RunPiped(kGame, input).output;
}

// What a terminal shows back as the game's UTF-8: the line feeds and the
// discs as the game wrote them, without the mark.
std::string Unshown(std::string screen, bool narrow) {
    screen = Replaced(Replaced(Replaced(screen, kMarkOn, ""), kMarkOff, ""), "\r\n", "\n");
    return narrow ? Replaced(Replaced(screen, "● ", "●"), "○ ", "○") : screen;
}

// The square that holds a disc on the board `after` and was empty on the
// board `before` of the text; empty unless there is exactly one.
std::string NewDisc(const std::string& text, size_t before, size_t after) {
    std::vector<std::string> rows[2];
    size_t board = 0;
    for (size_t at = text.find(kHeader); at != std::string::npos;
         at = text.find(kHeader, at + 1), ++board) {
        for (const size_t wanted : {before, after}) {
            if (board != wanted) {
                continue;
            }
            size_t row = at + kHeader.size();
            for (int r = 0; r < 8; ++r) {
                const size_t end = text.find('\n', row);
                rows[wanted == after].push_back(text.substr(row, end - row));
                row = end + 1;
            }
        }
    }
    std::string found;
    if (rows[0].size() != 8 || rows[1].size() != 8) {
        return found;
    }
    const std::string discs[] = {"●", "○"};
    int count = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const size_t cell = 3 * static_cast<size_t>(1 + c);
            const std::string was = rows[0][r].substr(cell, 3);
            const std::string is = rows[1][r].substr(cell, 3);
            const bool wasDisc = was == discs[0] || was == discs[1];
            const bool isDisc = is == discs[0] || is == discs[1];
            if (!wasDisc && isDisc) {
                ++count;
                found = {static_cast<char>('a' + c), static_cast<char>('1' + r)};
            }
        }
    }
    return count == 1 ? found : "";
}

class MarkedMoves : public testing::TestWithParam<AnswerCase> {};

// The person plays d3, the computer (which plays at random) answers.
TEST_P(MarkedMoves, ShowThePersonsAndTheComputersDisc) {
    const AnswerCase& c = GetParam();
    const termios modes = QuietModes();
    PtyTerminal terminal(c.answer, &modes);
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("\r\n4 : ", kPatienceMs)) << terminal.Output();
    terminal.Type("1\n1\nd3\n\n");
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
    ASSERT_EQ(terminal.Output().substr(0, kProbe.size()), kProbe);
    const std::string game = Unshown(terminal.Output().substr(kProbe.size()), c.narrow);
    ASSERT_EQ(BoardsIn(game), 3u) << game;
    const std::string reply = NewDisc(game, 1, 2);
    EXPECT_TRUE(reply == "c3" || reply == "e3" || reply == "c5") << reply;
    EXPECT_EQ(terminal.Output(), kProbe + Shown(WithMarks(game, {"", "d3", reply}), c.narrow));
    ExpectBoardsLineUp(terminal.Output(), c.narrow);
}

INSTANTIATE_TEST_SUITE_P(Terminals, MarkedMoves,
                         testing::Values(AnswerCase{"Narrow", ProbeAnswer::kNarrow, true},
                                         AnswerCase{"Wide", ProbeAnswer::kWide, false}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

struct UnmarkedCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    ProbeAnswer answer;
    std::string probe;  // what the probe draws, if the terminal is asked
    bool narrow;
};

std::ostream& operator<<(std::ostream& out, const UnmarkedCase& c) {
    return out << c.name;
}

class Unmarked : public testing::TestWithParam<UnmarkedCase> {};

TEST_P(Unmarked, TerminalsGetTheConvertedTextAsWithoutAMark) {
    const UnmarkedCase& c = GetParam();
    const std::string input = "3\nd3\nc3\n";
    int gameStatus = 0;
    const std::string expected = c.probe + Shown(GameUtf8(input, &gameStatus), c.narrow);
    const termios modes = QuietModes();
    PtyTerminal terminal(c.answer, &modes);
    terminal.Start(kFrontEnd, c.args, c.env);
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Unmarked,
    testing::Values(
        UnmarkedCase{"NoMarkNarrow", {"--no-mark"}, kUtf8, ProbeAnswer::kNarrow, kProbe, true},
        UnmarkedCase{"NoMarkWide", {"--no-mark"}, kUtf8, ProbeAnswer::kWide, kProbe, false},
        UnmarkedCase{
            "DumbTerminal", {}, {"LC_ALL=C.UTF-8", "TERM=dumb"}, ProbeAnswer::kWide, "", true}),
    [](const testing::TestParamInfo<UnmarkedCase>& info) { return std::string(info.param.name); });

// Each size of piece cuts the boards elsewhere, through characters too.
TEST(FrontEnd, MarksTheMovesHoweverTheBytesArrive) {
    const std::string bytes = GameBytes("3\nd3\nc3\n");
    const std::string expected =
        kProbe + Shown(WithMarks(Cp932ToUtf8(bytes), {"", "d3", "c3"}), true);
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    for (const size_t size : {1, 2, 3, 29, 200}) {
        const termios modes = QuietModes();
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.Start(folder.FrontEnd(), WritesOf(bytes, size), kUtf8);
        EXPECT_EQ(terminal.Finish(kPatienceMs), 0) << size;
        EXPECT_EQ(terminal.Output(), expected) << size;
    }
}

// A game that stops in the middle of a board still gets it shown, only
// without the mark.
TEST(FrontEnd, ABoardThatStopsAfterTheNewDiscShowsUnmarked) {
    const std::string bytes = GameBytes("3\nd3\n");
    const std::string utf8 = Cp932ToUtf8(bytes);
    const size_t disc = WithMarks(utf8, {"", "d3"}).find(kMarkOn);
    ASSERT_NE(disc, std::string::npos);
    const std::string firstPart = Utf8ToCp932(utf8.substr(0, disc + 3 * 2));
    std::vector<std::string> steps = WritesOf(firstPart, firstPart.size());
    steps.push_back("wait");
    steps.push_back(WritesOf(bytes.substr(firstPart.size()), bytes.size())[0]);
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.Start(folder.FrontEnd(), steps, kUtf8);
    const std::string shownFirst = kProbe + Shown(Cp932ToUtf8(firstPart), true);
    ASSERT_TRUE(terminal.WaitFor(shownFirst, kPatienceMs)) << terminal.Output();
    EXPECT_EQ(terminal.Output(), shownFirst);
    terminal.Type("\n");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), kProbe + Shown(utf8, true));
}

// With no terminal the front end starts the game directly; --no-mark is its
// own and never reaches the game.
TEST(FrontEnd, WithoutATerminalTheBoardsPassByteForByte) {
    const std::string bytes = GameBytes("3\nd3\nc3\n");
    ASSERT_EQ(BoardsIn(Cp932ToUtf8(bytes)), 3u);
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"--no-mark"}}) {
        Launch launch;
        launch.program = folder.FrontEnd();
        launch.args = options;
        for (const std::string& step : WritesOf(bytes, 29)) {
            launch.args.push_back(step);
        }
        launch.underValgrind = false;
        const Launched run = LaunchProgram(launch);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, bytes) << options.size();
        EXPECT_EQ(run.errors, "");
    }
}

// `sorvelt-tty >file` on a terminal: the file gets the game's bytes.
TEST(FrontEnd, AFileGetsTheBoardsUnmarked) {
    const std::string bytes = GameBytes("3\nd3\nc3\n");
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    const std::string file = testing::TempDir() + "front_end_boards";
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.OutputTo(file);
    terminal.Start(folder.FrontEnd(), WritesOf(bytes, 29), kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), "");
    std::ifstream written(file, std::ios::binary);
    const std::string output((std::istreambuf_iterator<char>(written)),
                             std::istreambuf_iterator<char>());
    EXPECT_EQ(output, bytes);
    std::remove(file.c_str());
}

}  // namespace
