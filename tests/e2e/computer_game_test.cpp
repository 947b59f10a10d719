// Games with computer seats cannot be foreseen byte for byte; these tests read
// the pictures the program draws and check that every turn follows the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/move_record.h"
#include "tests/e2e/run_program.h"
#include "tests/support/board_text.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"

namespace {

// One board picture and the lines that follow it.
struct Screen {
    std::string cells;  // BoardText form
    std::string marks;  // 'x' where the picture shows a playable square
    std::string heading;
    std::string counts;
};

const std::string kHeader = "　ＡＢＣＤＥＦＧＨ";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    return lines;
}

std::vector<Screen> Screens(const std::string& utf8) {
    const std::vector<std::string> lines = Lines(utf8);
    std::vector<Screen> screens;
    for (size_t i = 0; i + 10 < lines.size(); ++i) {
        if (lines[i] != kHeader) {
            continue;
        }
        Screen s;
        for (size_t row = 1; row <= 8; ++row) {
            const std::string& line = lines[i + row];
            EXPECT_EQ(line.size(), 27u) << line;  // label and eight glyphs, 3 bytes each
            for (size_t col = 0; col < 8; ++col) {
                const std::string glyph = line.substr(3 + col * 3, 3);
                s.cells += glyph == "●" ? 'x' : glyph == "○" ? 'o' : '.';
                s.marks += glyph == "＋" ? 'x' : '.';
            }
            s.cells += '\n';
        }
        s.heading = lines[i + 9];
        s.counts = lines[i + 10];
        screens.push_back(s);
    }
    return screens;
}

void Load(Board* board, const std::string& cells) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = cells[y * 9 + x];
            board->cells[Board::Index(x, y)] = c == 'x' ? BLACK : c == 'o' ? WHITE : EMPTY;
        }
    }
}

std::string CountsLine(Board* board) {
    int32_t black = 0;
    int32_t white = 0;
    board->CountDiscs(&black, &white);
    return "● " + std::to_string(black) + " / ○ " + std::to_string(white);
}

// True when `after` follows from `before` by one legal move of the colour,
// or by a pass when the colour has none.
bool FollowsByOneTurn(const std::string& before, const std::string& after, Disc colour) {
    Board board;
    Load(&board, before);
    uint32_t count = 0;
    Position* moves = nullptr;
    board.ListLegalMoves(colour, &count, &moves);
    bool follows = count == 0 && before == after;
    for (uint32_t i = 0; i < count && !follows; ++i) {
        Board trial;
        Load(&trial, before);
        delete trial.ApplyMove(&moves[i], colour);
        follows = BoardText(&trial) == after;
    }
    delete[] moves;
    return follows;
}

Disc ColourOf(const std::string& heading) {
    if (heading.rfind("プレイヤー1", 0) == 0) {
        return BLACK;
    }
    return heading.rfind("プレイヤー2", 0) == 0 ? WHITE : EMPTY;
}

void CheckScreen(const Screen& s) {
    Board board;
    Load(&board, s.cells);
    const Disc colour = ColourOf(s.heading);
    std::string legal;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Position pos{x, y};
            legal += board.CanPlace(&pos, colour == EMPTY ? BLACK : colour) ? 'x' : '.';
        }
    }
    const std::string& marks = s.marks;
    EXPECT_EQ(marks, legal) << "marks of\n" << s.cells;
    EXPECT_EQ(s.counts, CountsLine(&board));
}

TEST(ComputerGame, TwoComputerPlayersPlayALegalGameToTheEnd) {
    for (int run = 0; run < 3; ++run) {
        const RunResult result = RunProgram("4\n1\n1\n" + std::string(200, '\n'));
        ASSERT_EQ(result.status, 0);
        const std::string text = Cp932ToUtf8(result.output);
        const std::vector<Screen> screens = Screens(text);
        ASSERT_GE(screens.size(), 3u);
        // Turn screens, then the game-over screen, then the final one.
        const size_t turns = screens.size() - 2;
        Board start;
        EXPECT_EQ(screens[0].cells, BoardText(&start));
        for (size_t i = 0; i < turns; ++i) {
            const Screen& s = screens[i];
            const Disc colour = ColourOf(s.heading);
            ASSERT_NE(colour, EMPTY) << s.heading;
            EXPECT_EQ(s.heading, colour == BLACK ? "プレイヤー1 (AI)の手番です"
                                                 : "プレイヤー2 (AI)の手番です");
            CheckScreen(s);
            const std::string& next = screens[i + 1].cells;
            EXPECT_TRUE(FollowsByOneTurn(s.cells, next, colour)) << "turn " << i << " from\n"
                                                                 << s.cells << "to\n"
                                                                 << next;
            if (i + 1 < turns) {
                EXPECT_NE(ColourOf(screens[i + 1].heading), colour) << "turn " << i;
            }
        }
        const Screen& over = screens[turns];
        EXPECT_EQ(over.heading, "ゲームが終わりました");
        Board end;
        Load(&end, over.cells);
        EXPECT_FALSE(end.HasLegalMove(BLACK));
        EXPECT_FALSE(end.HasLegalMove(WHITE));
        EXPECT_EQ(over.counts, CountsLine(&end));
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
    *screens = Screens(text);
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
        CheckScreen(s[i]);
    }
    EXPECT_TRUE(FollowsByOneTurn(s[1].cells, s[2].cells, WHITE));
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
    EXPECT_NE(text.find("一手Redoしました\n　ＡＢＣＤＥＦＧＨ"), std::string::npos);
}

TEST(ComputerGame, ArgumentsAreIgnored) {
    const std::string input = "4\n1\n1\n";
    const RunResult plain = RunProgram(input);
    const RunResult withArgs = RunProgram(input, {"--help", "3", "-x"});
    EXPECT_EQ(plain.status, ShellStatus(-9));
    EXPECT_EQ(withArgs.status, plain.status);
    EXPECT_EQ(withArgs.output, plain.output);
}

}  // namespace
