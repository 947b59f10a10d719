#include "tools/solve/solve_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ai/search/position_line.h"
#include "tests/support/byte_stream.h"
#include "tools/common/option_numbers.h"

namespace {

// The status starts at -1, a value the tests never expect, so a run that did not happen cannot
// pass for a good one.
struct Solved {
    int status = -1;
    std::string out;
    std::string err;
};

Solved SolveText(const std::string& input, TranspositionTable* table, const SolveOptions& options,
                 ThreadPool* pool = nullptr) {
    Solved solved;
    FILE* in = InputStream(input);
    // The captures are nested because SolveLines needs both streams open at once; the inner one
    // fills in err and status before the outer one returns the output.
    solved.out = Capture([&](FILE* out) {
        solved.err = Capture(
            [&](FILE* err) { solved.status = SolveLines(in, out, err, table, options, pool); });
    });
    std::fclose(in);
    return solved;
}

// Black to move takes b1 with c1 and wipes white out.
const std::string kWipeOut = "XO-------------------------------------------------------------- X";

TEST(SolveLines, AMalformedLineIsReportedAndTheOthersSolved) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(8));
    SolveOptions options;
    options.check = true;
    const Solved run = SolveText("# a comment, then a blank line\n\n" + kWipeOut + "\n" +
                                     kWipeOut.substr(0, 40) + "\n" + kWipeOut.substr(0, 65) + "O\n",
                                 &table, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "line 4: only 40 squares; a position has 64\n");
    const std::string& text = run.out;
    // rfind with position 0 matches only at the start of the text. The score is 3 discs to 0; the
    // empty squares are not added for the winner.
    EXPECT_EQ(text.rfind("line 3: 62 empties, X to move: best c1, score +3, ", 0), 0u) << text;
    // White has no move here and black then plays c1, so the same result reads -3 from the side of
    // the mover.
    EXPECT_NE(text.find("\nline 5: 62 empties, O to move: best pass, score -3, "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("plain alpha-beta +3"), std::string::npos) << text;
    EXPECT_EQ(text.find("DISAGREES"), std::string::npos) << text;
}

// The estimate of a solve cut short shows discs: a finished game's without
// its bonus, an evaluation at the edge of its range as it is. These once read
// -36.00 (public position #59, won by the whole board), +38.57 and +36.00
// (two lost games where the side to move must pass). On one thread and a
// node budget the answer is the same on every run, each the exact score.
TEST(SolveLines, AnEstimateCutShortShowsTheDiscs) {
    const struct {
        const char* line;
        int64_t nodes;
        const char* estimate;
    } cases[] = {
        {"-----------------------O--OOOOO---OOOOOXOOOOXXXX--XXOOXX--XX-O-X X", 2000000,
         "34 empties, X to move: best h4, estimate +64.00"},
        {"-OOO----XXOXX----XXOXX-OOXXXOXX--XOXOOXXOOXXXOXXOX-XXXXX-------O X", 8000000,
         "20 empties, X to move: best pass, estimate -62.00"},
        {"O-X-----OXX-X---OXOX----O-XOXXXXO--XXOXX---XOXOX--XOXOOXOOOOOOOO X", 1000000,
         "22 empties, X to move: best pass, estimate -64.00"},
    };
    for (const auto& c : cases) {
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(16));
        SolveOptions options;
        options.nodes = c.nodes;
        const Solved run = SolveText(std::string(c.line) + "\n", &table, options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind(std::string("line 1: ") + c.estimate + " (not exact", 0), 0u)
            << run.out;
    }
}

TEST(SolveLines, EveryGoodLineGivesZero) {
    // The table may be null; the solve then runs without one.
    const Solved run = SolveText(kWipeOut + "\n", nullptr, SolveOptions());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST(SolveLines, IdleGivesEachThreadsWaitingShare) {
    // 18 empties: a solve long enough for the helper to join the split points.
    const std::string endgame =
        "-OOOOOOO--OXXXXXOOOXOOOO-OOXOOO-XOOXOO--XXOXOO--XOXX------OOO--- O";
    ThreadPool pool;
    // One helper joins the calling thread, hence the "2 threads" looked for below.
    ASSERT_EQ(pool.Start(1), 1);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(16));
    SolveOptions options;
    const Solved quiet = SolveText(endgame + "\n", &table, options, &pool);
    EXPECT_EQ(quiet.out.find("idle"), std::string::npos) << quiet.out;
    options.idle = true;
    const Solved run = SolveText(endgame + "\n", &table, options, &pool);
    EXPECT_EQ(run.status, 0);
    const size_t idle = run.out.find(" on 2 threads; idle ");
    ASSERT_NE(idle, std::string::npos) << run.out;
    // Two whole percentages, the caller's and the helper's, each at most 100.
    int shares[2] = {-1, -1};
    char end = 0;
    // The third item is the character right after the second percent sign; a line feed there
    // proves that no further share follows.
    ASSERT_EQ(std::sscanf(run.out.c_str() + idle, " on 2 threads; idle %d%% %d%%%c", &shares[0],
                          &shares[1], &end),
              3)
        << run.out;
    EXPECT_EQ(end, '\n');
    for (int share : shares) {
        EXPECT_GE(share, 0);
        EXPECT_LE(share, 100);
    }
}

TEST(SolveLines, WithSecondsAPositionTooBigForThemIsEstimatedAndMarked) {
    // 35 moves for black and 36 empty squares: no solve ends in a tenth of a
    // second.
    const std::string manyMoves =
        "--XX-----OXO--OO-XX---OX-X----OX-OXO--X--OXXXXO---O-OXO--------- X";
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(12));
    SolveOptions options;
    options.check = true;
    options.seconds = 0.1;
    const Solved run = SolveText(manyMoves + "\n" + kWipeOut + "\n", &table, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const size_t second = run.out.find("\nline 2: ");
    ASSERT_NE(second, std::string::npos) << run.out;
    const std::string first = run.out.substr(0, second);
    EXPECT_EQ(first.rfind("line 1: 36 empties, X to move: best ", 0), 0u) << first;
    EXPECT_NE(first.find(", estimate "), std::string::npos) << first;
    EXPECT_NE(first.find(" (not exact: searched "), std::string::npos) << first;
    // The check was asked for, but an estimate has no exact score to compare, so it must be left
    // out.
    EXPECT_EQ(first.find("plain alpha-beta"), std::string::npos) << first;
    PositionLine position;
    std::string error;
    ASSERT_TRUE(ParsePositionLine(manyMoves, &position, &error));
    const std::string best = first.substr(first.find("best ") + 5, 2);
    // The column letter and row digit become a square number: c1 is 2 + 8 * 0 = 2.
    const int square = (best[0] - 'a') + 8 * (best[1] - '1');
    // Keeps the shift below in range: a "pass" would be cut to "pa" and give 15 + 8 * 48 = 399.
    ASSERT_TRUE(square >= 0 && square < 64) << best;
    // Even an estimate must name a move that black can make.
    EXPECT_NE(LegalMoves(position.board.player, position.board.opponent) & Bit(square), 0u) << best;
    // A small one is solved in time, exactly, and checked.
    const std::string rest = run.out.substr(second + 1);
    EXPECT_EQ(rest.rfind("line 2: 62 empties, X to move: best c1, score +3, ", 0), 0u) << rest;
    EXPECT_NE(rest.find("plain alpha-beta +3"), std::string::npos) << rest;
}

// The count of empty squares in words: "1 empty", else "N empties". Each
// position is a finished game of black discs but for its empty squares.
TEST(SolveLines, NamesOneEmptySquareInTheSingular) {
    const struct {
        int empties;
        const char* words;
    } table[] = {{0, "0 empties"}, {1, "1 empty"}, {2, "2 empties"}};
    for (const auto& row : table) {
        const std::string line = std::string(static_cast<size_t>(row.empties), '-') +
                                 std::string(static_cast<size_t>(64 - row.empties), 'X') + " X\n";
        const Solved run = SolveText(line, nullptr, SolveOptions());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind(std::string("line 1: ") + row.words + ", X to move: ", 0), 0u)
            << run.out;
    }
}

// The plies of an estimate in words: a search stopped in its second
// iteration by a budget of a few nodes says "1 ply", a longer one "N plies".
TEST(SolveLines, NamesOnePlyInTheSingular) {
    const struct {
        int64_t nodes;
        const char* words;
    } table[] = {{12, "(not exact: searched 1 ply)"}, {4000, "plies)"}};
    for (const auto& row : table) {
        SolveOptions options;
        options.nodes = row.nodes;
        const Solved run =
            SolveText("---------------------------OX------XO--------------------------- X\n",
                      nullptr, options);
        EXPECT_NE(run.out.find(row.words), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" 1 plies"), std::string::npos) << run.out;
    }
}

// The least time a clock takes, a microsecond, is a limit and not none: the
// start position, which no solve ends in that time, gets an estimate.
TEST(SolveLines, AMicrosecondIsALimit) {
    SolveOptions options;
    options.seconds = kLeastSeconds;
    const Solved run = SolveText(
        "---------------------------OX------XO--------------------------- X\n", nullptr, options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(", estimate "), std::string::npos) << run.out;
}

}  // namespace
