// Games with computer seats cannot be foreseen byte for byte; these tests read
// the pictures the program draws and check that every turn follows the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/move_record.h"
#include "tests/e2e/screens.h"
#include "tests/support/board_text.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/run_program.h"

namespace {

std::vector<Screen> ScreensOf(const std::string& text) {
    std::string fault;
    std::vector<Screen> screens = Screens(text, &fault);
    EXPECT_EQ(fault, "");
    return screens;
}

TEST(ComputerGame, TwoComputerPlayersPlayALegalGameToTheEnd) {
    for (int run = 0; run < 3; ++run) {
        const RunResult result = RunProgram("4\n1\n1\n" + std::string(200, '\n'));
        ASSERT_EQ(result.status, 0);
        const std::string text = Cp932ToUtf8(result.output);
        const std::vector<Screen> screens = ScreensOf(text);
        ASSERT_GE(screens.size(), 3u);
        EXPECT_EQ(CheckPlay(screens), "");
        // Turn screens, then the game-over screen, then the final one.
        const size_t turns = screens.size() - 2;
        for (size_t i = 0; i < turns; ++i) {
            const Screen& s = screens[i];
            const Disc colour = ColourOf(s);
            ASSERT_NE(colour, EMPTY) << s.heading;
            EXPECT_EQ(s.heading, colour == BLACK ? "プレイヤー1 (AI)の手番です"
                                                 : "プレイヤー2 (AI)の手番です");
            // Nobody takes a move back here: every picture is a new turn.
            EXPECT_NE(s.cells + s.heading, screens[i + 1].cells + screens[i + 1].heading)
                << "turn " << i;
        }
        const Screen& over = screens[turns];
        EXPECT_TRUE(IsGameOver(over));
        Board end;
        LoadBoard(&end, over.cells);
        const Screen& final = screens[turns + 1];
        EXPECT_EQ(final.cells, over.cells);
        int32_t black = 0;
        int32_t white = 0;
        end.CountDiscs(&black, &white);
        const std::string tail = "ゲームが終わりました\n● " + std::to_string(black) + "\n○ " +
                                 std::to_string(white) + "\n";
        EXPECT_TRUE(EndsWith(text, tail)) << text.substr(text.size() > 200 ? text.size() - 200 : 0);
    }
}

// A person (black) against a computer: the run's text, which must end with
// the input, and its five screens.
std::string PersonAgainstComputer(const std::string& input, std::vector<Screen>* screens) {
    const RunResult result = RunProgram(input);
    EXPECT_EQ(result.status, ShellStatus(-9));
    const std::string text = Cp932ToUtf8(result.output);
    *screens = ScreensOf(text);
    EXPECT_EQ(screens->size(), 5u);
    return text;
}

TEST(ComputerGame, UndoAtThePersonsPromptTakesBackTheReplyOnly) {
    std::vector<Screen> s;
    const std::string text = PersonAgainstComputer("1\n1\nd3\n\nu\nu\n", &s);
    ASSERT_EQ(s.size(), 5u);
    const char* const headings[] = {"プレイヤー1の手番です", "プレイヤー2 (AI)の手番です",
                                    "プレイヤー1の手番です", "プレイヤー2 (AI)の手番です",
                                    "プレイヤー1の手番です"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s[i].heading, headings[i]) << i;
    }
    EXPECT_EQ(CheckPlay(s), "");
    EXPECT_NE(s[2].cells, s[1].cells);  // the computer's reply
    EXPECT_EQ(s[3].cells, s[1].cells);
    EXPECT_EQ(s[4].cells, s[0].cells);
    EXPECT_NE(text.find("一手Undoしました\n　ＡＢＣＤＥＦＧＨ"), std::string::npos);
    EXPECT_TRUE(EndsWith(text, "座標を入力してください　例：d8\n入力が終了しました\n"));
}

TEST(ComputerGame, RedoAtTheComputersPromptReplaysItsMove) {
    std::vector<Screen> s;
    const std::string text = PersonAgainstComputer("1\n1\nd3\n\nu\nr\n", &s);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[3].heading, "プレイヤー2 (AI)の手番です");
    EXPECT_EQ(s[3].cells, s[1].cells);
    EXPECT_EQ(s[4].heading, "プレイヤー1の手番です");
    EXPECT_EQ(s[4].cells, s[2].cells);  // the computer's move, as it played it
    EXPECT_EQ(CheckPlay(s), "");
    EXPECT_NE(text.find("一手Redoしました\n　ＡＢＣＤＥＦＧＨ"), std::string::npos);
}

#ifdef SORVELT_SEARCH_AI
// The search build lists the search player's levels from number 2 on; the
// strongest's reply follows the rules like any computer player's.
TEST(ComputerGame, TheSearchPlayerRepliesByTheRules) {
    std::vector<Screen> s;
    const std::string text = PersonAgainstComputer("1\n7\nd3\n\nu\nu\n", &s);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NE(text.find("1 : Random\n2 : Search Lv1\n3 : Search Lv2\n4 : Search Lv3\n5 : Search "
                        "Lv4\n6 : Search Lv5\n7 : Search Lv6\n"),
              std::string::npos);
    EXPECT_EQ(s[1].heading, "プレイヤー2 (AI)の手番です");
    EXPECT_EQ(CheckPlay(s), "");
    EXPECT_NE(s[2].cells, s[1].cells);  // the search player's reply
    EXPECT_EQ(s[3].cells, s[1].cells);
    EXPECT_EQ(s[4].cells, s[0].cells);
}
#endif

TEST(ComputerGame, ArgumentsAreIgnored) {
    const std::string input = "4\n1\n1\n";
    const RunResult plain = RunProgram(input);
    const RunResult withArgs = RunProgram(input, {"--help", "3", "-x"});
    EXPECT_EQ(plain.status, ShellStatus(-9));
    EXPECT_EQ(withArgs.status, plain.status);
    EXPECT_EQ(withArgs.output, plain.output);
}

}  // namespace
