// The front end's probe of the terminal's width on pseudo-terminals: how
// each answer converts and pads the game, and what typed keys become.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "tests/tty/front_end_fixture.h"
#include "tests/tty/pty_terminal.h"

namespace {

// Runs the front end on a pseudo-terminal that answers the width query as narrow, as wide or not
// at all, and compares the whole screen with one built from the game's own output for the same
// input. An expected screen begins with kProbe only where the terminal should be asked. The
// terminal is set up first, then the program is started, and each test waits for a known text
// before typing, so that the keys arrive in the intended phase. The output is compared in full
// after Finish.
class ProbeAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(ProbeAnswers, ConvertsPadsAndEndsWith247AtEndOfInput) {
    const AnswerCase& c = GetParam();
    const std::string input = "3\nd3\nu\nr\nz9\nc4\n";
    int gameStatus = 0;
    const std::string game = GameUtf8(input, &gameStatus);
    ASSERT_EQ(gameStatus, 247);
    // The move, its undo and redo; the squares are refused.
    const std::vector<std::string> marks = {"", "d3", "", ""};
    // WithMarks gets one entry for each board: the start, d3, its undo and its redo make four,
    // while z9 and c4 draw none.
    ASSERT_EQ(BoardsIn(game), marks.size());
    const std::string expected = kProbe + Shown(WithMarks(game, marks), c.narrow);

    const termios modes = QuietModes();
    PtyTerminal terminal(c.answer, &modes);
    // Read before the start, as the reference for the check that the run leaves the modes
    // unchanged.
    const termios before = terminal.Modes();
    const auto start = std::chrono::steady_clock::now();
    terminal.Start(kFrontEnd, {}, kUtf8);
    // The menu comes while the game waits for its first line, long before
    // its end; a silent terminal delays it by the probe's timeout only.
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    // The time includes starting the programs and, for the silent terminal, the probe's whole
    // timeout, so that timeout has to stay well under a second.
    EXPECT_LT(Milliseconds(start), 1000);
    EXPECT_EQ(terminal.Output(), UpToFirstMenu(expected));
    terminal.Type(input);
    // Ctrl-D means end of input only at the start of a line, which holds here because the input
    // ends with a line feed.
    terminal.Type("\x04");  // Ctrl-D
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
    EXPECT_EQ(terminal.Output(), expected);
    ExpectBoardsLineUp(terminal.Output(), c.narrow);
    EXPECT_TRUE(SameModes(terminal.Modes(), before));
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeAnswers,
                         testing::Values(AnswerCase{"Narrow", ProbeAnswer::kNarrow, true},
                                         AnswerCase{"Wide", ProbeAnswer::kWide, false},
                                         AnswerCase{"Silent", ProbeAnswer::kSilent, true}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

// The terminal would answer wide, but the expected screen is padded as narrow and has no kProbe,
// so a query sent by mistake shows up in both ways.
TEST(FrontEnd, LinesTypedAheadGoToTheGameNotToTheProbe) {
    const std::string input = "3\nd3\n";
    int gameStatus = 0;
    const std::string expected =
        Shown(WithMarks(GameUtf8(input, &gameStatus), MarksOfMoves(input)), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    terminal.Type(input);
    // The lines must be waiting before the front end starts; otherwise it could find no input and
    // send its query.
    ASSERT_TRUE(terminal.TypedAheadArrived(kPatienceMs));
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("座標を入力してください　例：d8\r\n", kPatienceMs));
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
    // Not asked, the terminal counts as narrow.
    EXPECT_EQ(terminal.Output(), expected);
}

struct TypedCase {
    const char* name;
    std::string duringProbe;  // typed while the probe waits for a silent terminal
    std::string afterMenu;
    std::string gameInput;  // what the game must have read
};

std::ostream& operator<<(std::ostream& out, const TypedCase& c) {
    return out << c.name;
}

class KeysTypedDuringTheProbe : public testing::TestWithParam<TypedCase> {};

TEST_P(KeysTypedDuringTheProbe, ReachTheGame) {
    const TypedCase& c = GetParam();
    int gameStatus = 0;
    const std::string expected =
        kProbe +
        Shown(WithMarks(GameUtf8(c.gameInput, &gameStatus), MarksOfMoves(c.gameInput)), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kSilent, &modes);
    terminal.Start(kFrontEnd, {}, kUtf8);
    // Once the query is on the screen the probe is under way; keys typed sooner could count as
    // typed ahead.
    ASSERT_TRUE(terminal.WaitFor("\x1b[6n", kPatienceMs));
    terminal.Type(c.duringProbe);
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    // Empty for EndOfInput, where the Ctrl-D typed during the probe has to end the game by itself.
    terminal.Type(c.afterMenu);
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysTypedDuringTheProbe,
    testing::Values(TypedCase{"LineAndReturn", "3\r", "d3\n\x04", "3\nd3\n"},
                    TypedCase{"KeyWithoutReturn", "3", "\nd3\n\x04", "3\nd3\n"},
                    // Erased with the terminal's erase key and its kill key.
                    TypedCase{"Erased",
                              "4\x7f"
                              "3\r",
                              "d3\n\x04", "3\nd3\n"},
                    TypedCase{"LineKilled",
                              "12\x15"
                              "3\r",
                              "d3\n\x04", "3\nd3\n"},
                    TypedCase{"EndOfInput", "\x04", "", ""}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Null in place of modes leaves the terminal's echo on, unlike the tests that use QuietModes.
TEST(FrontEnd, KeysTypedDuringTheProbeAreEchoedWhereTheTerminalEchoes) {
    PtyTerminal terminal(ProbeAnswer::kSilent, nullptr);
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("\x1b[6n", kPatienceMs));
    terminal.Type("3\r");
    ASSERT_TRUE(terminal.WaitFor("対戦を開始します", kPatienceMs)) << terminal.Output();
    // The 3 extra bytes are the echoed key, a carriage return and a line feed. They must follow
    // the complete probe, since an echo in its middle would move the cursor whose column is being
    // asked for.
    EXPECT_EQ(terminal.Output().substr(0, kProbe.size() + 3), kProbe + "3\r\n");
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
}

TEST(FrontEnd, AnAnswerAfterTheWaitNeverReachesTheGame) {
    const std::string input = "3\nd3\n";
    int gameStatus = 0;
    const std::string expected =
        kProbe + Shown(WithMarks(GameUtf8(input, &gameStatus), MarksOfMoves(input)), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kSilent, &modes);
    terminal.Start(kFrontEnd, {}, kUtf8);
    // The first menu shows that the probe is over, so what is typed next can only be a late
    // answer.
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs));
    // A slow link's answer, after the probe has given up, in two pieces.
    terminal.Type("\x1b[12;");
    // The two pieces together report row 12, column 3, where the cursor stands after a disc two
    // columns wide. The expected screen is padded as narrow all the same: a late answer neither
    // reaches the game nor changes the width.
    terminal.Type("3R");
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

// The expected screen has neither kProbe nor marks, and its discs are padded as narrow although
// this terminal would answer wide.
TEST(FrontEnd, ADumbTerminalIsNotAsked) {
    const std::string input = "3\nd3\n";
    int gameStatus = 0;
    const std::string expected = Shown(GameUtf8(input, &gameStatus), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    // The locale is still UTF-8, so the game's text is converted as usual even though TERM rules
    // out the query.
    terminal.Start(kFrontEnd, {}, {"LC_ALL=C.UTF-8", "TERM=dumb"});
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

}  // namespace
