// The solve tool as a user runs it: positions on standard input, one result
// line each on standard output, and the exit status.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

// Black takes b1 with c1 and wipes white out; with white to move, white
// passes first.
const std::string kSquares = "XO" + std::string(62, '-');

TEST(SolveProgram, SolvesEveryGoodLineAndFailsForTheBadOne) {
    const RunResult run = RunProgramAt(SORVELT_SOLVE,
                                       "# two positions and a bad line\n" + kSquares + " X\n" +
                                           kSquares + " Z\n" + kSquares + " O\n",
                                       {"--check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output.rfind("line 2: 62 empties, X to move: best c1, score +3, ", 0), 0u)
        << run.output;
    EXPECT_NE(run.output.find("\nline 4: 62 empties, O to move: best pass, score -3, "),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("line 3"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("DISAGREES"), std::string::npos) << run.output;
}

TEST(SolveProgram, GoodLinesOnlyGiveZero) {
    const RunResult run = RunProgramAt(SORVELT_SOLVE, kSquares + " X\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("best c1, score +3"), std::string::npos) << run.output;
}

TEST(SolveProgram, SolvesExactlyOnSeveralThreads) {
    // 14 and 16 empty squares, checked by plain alpha-beta.
    const RunResult run =
        RunProgramAt(SORVELT_SOLVE,
                     "XXXXXXX-XOOOXX--XXXOXX--XXXOXOOOXXXXXOO-XXXXXO--XXOOOO----OO-OX- X\n"
                     "----OO----OOOOXO-OOXXXXOXOOOOOXOXXOOOXOOXXXXOOOO---OOO-O--OOOOO- X\n",
                     {"--threads", "3", "--check"});
    EXPECT_EQ(run.status, 0) << run.output;
    const struct {
        const char* line;
        const char* score;
    } expected[] = {{"line 1: 14 empties", "score +14"}, {"line 2: 16 empties", "score -22"}};
    for (const auto& e : expected) {
        const size_t at = run.output.find(e.line);
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
        EXPECT_NE(line.find(e.score), std::string::npos) << line;
        EXPECT_NE(line.find(" on 3 threads; plain alpha-beta"), std::string::npos) << line;
        EXPECT_NE(line.find("agrees"), std::string::npos) << line;
    }
}

TEST(SolveProgram, AFileThatCannotBeReadOrAWrongOptionIsRefused) {
    EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"/nonexistent/positions"}).status, 2);
    EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"--deep"}).status, 2);
    for (const char* threads : {"0", "65", "2x", ""}) {
        EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"--threads", threads}).status, 2) << threads;
    }
    EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"--threads"}).status, 2);
}

// 35 moves for black: the move lists of the solver and of the search player's
// search hold them all, and --seconds answers without finishing the solve.
TEST(SolveProgram, WithSecondsAPositionOfManyMovesGetsAnEstimate) {
    const RunResult run = RunProgramAt(
        SORVELT_SOLVE, "--XX-----OXO--OO-XX---OX-X----OX-OXO--X--OXXXXO---O-OXO--------- X\n",
        {"--seconds", "0.2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("line 1: 36 empties, X to move: best ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(" (not exact: searched "), std::string::npos) << run.output;
    EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"--seconds", "-1"}).status, 2);
}

// Black has no square among 50 empty ones; white, to move after the pass,
// is well ahead (about +13 at 11 plies, +10 at 2). Black's estimate is white's after
// the pass, negated, with the plies searched there.
TEST(SolveProgram, WithSecondsAPassGetsTheEstimateAfterIt) {
    const std::string squares = "--OOO----X-O----XXXX-------XX------XX-------X-------------------";
    const RunResult run = RunProgramAt(SORVELT_SOLVE, squares + " X\n", {"--seconds", "0.3"});
    EXPECT_EQ(run.status, 0);
    const std::string head = "line 1: 50 empties, X to move: best pass, estimate -";
    ASSERT_EQ(run.output.rfind(head, 0), 0u) << run.output;
    const double estimate = std::stod(run.output.substr(head.size()));
    EXPECT_GT(estimate, 1.0) << run.output;
    const size_t plies = run.output.find("(not exact: searched ");
    ASSERT_NE(plies, std::string::npos) << run.output;
    EXPECT_GE(std::stoi(run.output.substr(plies + 21)), 1) << run.output;
}

}  // namespace
