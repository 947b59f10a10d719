// The front end's conversion of the game's bytes, on pseudo-terminals,
// against the real game and a stand-in whose bytes the test chooses, and
// with no terminal at all.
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

struct WholeGameCase {
    const char* name;
    std::vector<std::string> args;
    bool marked;
};

std::ostream& operator<<(std::ostream& out, const WholeGameCase& c) {
    return out << c.name;
}

class WholeGame : public testing::TestWithParam<WholeGameCase> {};

TEST_P(WholeGame, EndsWithZero) {
    const WholeGameCase& c = GetParam();
    const std::string input = FullGameInput();
    ASSERT_GT(input.size(), 100u);
    int gameStatus = 0;
    const std::string game = GameUtf8(input, &gameStatus);
    ASSERT_EQ(gameStatus, 0);
    const std::vector<std::string> marks = MarksOfMoves(input);
    ASSERT_EQ(BoardsIn(game), marks.size());
    const std::string expected = kProbe + Shown(c.marked ? WithMarks(game, marks) : game, false);

    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    terminal.Start(kFrontEnd, c.args, kUtf8);
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs));
    terminal.Type(input);
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), expected);
    ExpectBoardsLineUp(terminal.Output(), false);
}

INSTANTIATE_TEST_SUITE_P(Marks, WholeGame,
                         testing::Values(WholeGameCase{"Marked", {}, true},
                                         WholeGameCase{"NoMark", {"--no-mark"}, false}),
                         [](const testing::TestParamInfo<WholeGameCase>& info) {
                             return std::string(info.param.name);
                         });

struct LocaleCase {
    const char* name;
    std::vector<std::string> env;
    std::string hint;  // the line on standard error, or empty
};

std::ostream& operator<<(std::ostream& out, const LocaleCase& c) {
    return out << c.name;
}

class NotUtf8Locales : public testing::TestWithParam<LocaleCase> {};

TEST_P(NotUtf8Locales, GetTheGameUnchangedAfterAWordOnWhatToSet) {
    const LocaleCase& c = GetParam();
    std::vector<std::string> env = c.env;
    if (env.empty()) {
        // The build makes this locale for the test; LOCPATH lets the C
        // library find it.
        env = {"LOCPATH=" SORVELT_TEST_LOCALES, "LC_ALL=ja_JP.SJIS"};
    }
    const std::string input = "3\nd3\n";
    const Launched game = RunPiped(kGame, input);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.Start(kFrontEnd, {}, env);
    ASSERT_TRUE(terminal.WaitFor("\n4 : ", kPatienceMs));
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), game.status);
    const std::string hint = c.hint.empty()
                                 ? ""
                                 : "sorvelt-tty: the locale " + c.hint +
                                       "; to read the game, set a UTF-8 locale such as C.UTF-8 "
                                       "(LC_ALL=C.UTF-8)\r\n";
    EXPECT_EQ(terminal.Output(), hint + Replaced(game.output, "\n", "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NotUtf8Locales,
    testing::Values(LocaleCase{"C", {"LC_ALL=C"}, "uses ANSI_X3.4-1968"},
                    LocaleCase{"None", {"LC_ALL=", "LC_CTYPE=", "LANG="}, "uses ANSI_X3.4-1968"},
                    LocaleCase{"Missing", {"LC_ALL=xx_XX.UTF-8"}, "cannot be set up"},
                    LocaleCase{"ShiftJis", {}, ""}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST(FrontEnd, NotATerminalGetsTheGameByteForByte) {
    for (const std::string& input : {FullGameInput(), std::string("3\nd3\nf5\n"), std::string()}) {
        const Launched game = RunPiped(kGame, input);
        const Launched viaFrontEnd = RunPiped(kFrontEnd, input);
        EXPECT_EQ(viaFrontEnd.output, game.output);
        EXPECT_EQ(viaFrontEnd.status, game.status);
        EXPECT_EQ(viaFrontEnd.errors, "");
    }
}

// The game itself on an input it cannot read: its status and error lines,
// for the front end to pass on.
Launched GameWithReadError() {
    Launch launch;
    launch.program = kGame;
    launch.from = InputFrom::kPath;
    launch.inputPath = "/";  // a read error
    launch.underValgrind = false;
    return LaunchProgram(launch);
}

TEST(FrontEnd, TheGamesErrorsAreConvertedToo) {
    const Launched game = GameWithReadError();
    ASSERT_EQ(game.status, 245);
    ASSERT_NE(game.errors, "");
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.InputFrom("/");
    terminal.Start(kFrontEnd, {}, kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), game.status);
    EXPECT_EQ(terminal.Output(), kProbe + Shown(Cp932ToUtf8(game.output), true) +
                                     Shown(Cp932ToUtf8(game.errors), false));
}

// `sorvelt-tty >file` on a UTF-8 terminal: the file gets the game's bytes,
// the terminal its lines on standard error converted.
TEST(FrontEnd, TheGamesErrorsAreConvertedWhenTheOutputIsAFile) {
    const Launched game = GameWithReadError();
    ASSERT_EQ(game.status, 245);
    ASSERT_NE(game.errors, "");
    const std::string file = testing::TempDir() + "front_end_output";
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.InputFrom("/");
    terminal.OutputTo(file);
    terminal.Start(kFrontEnd, {}, kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), game.status);
    EXPECT_EQ(terminal.Output(), Shown(Cp932ToUtf8(game.errors), false));
    std::ifstream written(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, game.output);
    std::remove(file.c_str());
}

TEST(FrontEnd, AOneByteWriterComesOutInWholeCharacters) {
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    // A, then ● split after its lead byte, B, then ○ a byte at a time.
    terminal.Start(folder.FrontEnd(),
                   {"4181", "wait", "9c42", "wait", "81", "wait", "9b", "exit:0"}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor(kProbe + "A", kPatienceMs));
    terminal.Type("\n");
    ASSERT_TRUE(terminal.WaitFor("B", kPatienceMs));
    EXPECT_EQ(terminal.Output(), kProbe + "A● B");
    terminal.Type("\n\n");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), kProbe + "A● B○ ");
}

TEST(FrontEnd, InvalidBytesShowAsReplacementCharacters) {
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    // A lead byte before a space, an unassigned pair, a byte that is never
    // a character, and a lead byte cut off by the end.
    terminal.Start(folder.FrontEnd(), {"812041854041804181"}, kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), kProbe + kFffd + " A" + kFffd + "A" + kFffd + "A" + kFffd);
}

}  // namespace
