// The built sorvelt-gtp fed real bytes: its answers byte for byte, and its
// exit status.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

TEST(GtpProgram, AnswersUntilQuitAndEndsWithZero) {
    const RunResult run =
        RunProgramAt(SORVELT_GTP, "1 name\r\nboardsize 8\ngenmove b\nquit\nname\n");
    EXPECT_EQ(run.status, 0);
    // The first answer repeats the command's number 1, the second has none to repeat. The 16 bytes
    // stop before genmove's answer, whose square is not fixed here.
    EXPECT_EQ(run.output.substr(0, 16), "=1 Sorvelt\n\n= \n\n");
    // These six bytes are the end of genmove's answer and the whole of quit's, so the name sent
    // after quit got no answer.
    EXPECT_EQ(run.output.substr(run.output.size() - 6), "\n\n= \n\n") << run.output;
}

TEST(GtpProgram, EndsWithZeroAtTheEndOfInput) {
    const RunResult empty = RunProgramAt(SORVELT_GTP, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.output, "");
    // The last command needs no line feed to be carried out.
    const RunResult unended = RunProgramAt(SORVELT_GTP, "protocol_version");
    EXPECT_EQ(unended.status, 0);
    EXPECT_EQ(unended.output, "= 2\n\n");
}

TEST(GtpProgram, RefusesBadInputAndGoesOn) {
    const std::string huge(1 << 20, 'x');
    // The number 5 survives because it stands at the start of the overlong line. The refused e3
    // changes nothing, so black's d3 is still accepted afterwards.
    const RunResult run =
        RunProgramAt(SORVELT_GTP, "5 " + huge + "\nplay b e3\n\x1a\xff\nplay b d3\nname\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "?5 line too long\n\n? illegal move\n\n? unknown command\n\n= \n\n= Sorvelt\n\n");
}

// White's only move, c1, ends the game 43 to 0 within the exact stretch:
// the coach's threads and tables made in the program itself.
TEST(GtpProgram, HintsAndAnalysesWithTheCoach) {
    const std::string squares = "OX" + std::string(22, '-') + std::string(40, 'O');
    const RunResult run =
        RunProgramAt(SORVELT_GTP, "sorvelt-setup " + squares +
                                      " O\nsorvelt-hint 2\n2 play w c1\n"
                                      "sorvelt-hint 1\n3 sorvelt-analyze\nquit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "= \n\n= C1 43.00 exact\n\n=2 \n\n= \n\n=3 1 -43.00\n0 43.00\n\n= \n\n");
}

}  // namespace
