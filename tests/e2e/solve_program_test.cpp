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

TEST(SolveProgram, AFileThatCannotBeReadOrAWrongOptionIsRefused) {
    EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"/nonexistent/positions"}).status, 2);
    EXPECT_EQ(RunProgramAt(SORVELT_SOLVE, "", {"--deep"}).status, 2);
}

}  // namespace
