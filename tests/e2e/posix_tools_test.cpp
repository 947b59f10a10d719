// solve and match as a user runs them, with standard streams that fail and
// arguments that are wrong: every failure is a status of its own and one
// line on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/posix_launch.h"
#include "tools/common/tool_status.h"

namespace {

// Black takes b1 with c1 and wipes white out.
const std::string kLine = "XO" + std::string(62, '-') + " X\n";

Launched Solve(const std::string& input, OutputTo output = OutputTo::kFile,
               const std::vector<std::string>& args = {}) {
    Launch launch;
    launch.program = SORVELT_SOLVE;
    launch.args = args;
    launch.input = input;
    launch.output = output;
    return LaunchProgram(launch);
}

Launched Match(const std::vector<std::string>& args, OutputTo output = OutputTo::kFile) {
    Launch launch;
    launch.program = SORVELT_MATCH;
    launch.args = args;
    launch.output = output;
    return LaunchProgram(launch);
}

// One line on standard error, starting with these words and naming why.
void ExpectOneLine(const Launched& run, const std::string& words, const std::string& why) {
    EXPECT_EQ(run.errors.rfind(words, 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_NE(run.errors.find(why), std::string::npos) << run.errors;
}

TEST(PosixSolveOutput, FullOrClosedOutputIsAFailedWrite) {
    const struct {
        OutputTo output;
        const char* why;
    } table[] = {{OutputTo::kDevFull, "No space left on device"},
                 {OutputTo::kClosed, "Bad file descriptor"}};
    for (const auto& row : table) {
        const Launched run = Solve(kLine + kLine, row.output);
        EXPECT_EQ(run.status, kToolWriteFailed) << row.why;
        ExpectOneLine(run, "solve: cannot write the results: ", row.why);
    }
}

// `solve | head -c 20`: the reader leaves after the first result.
TEST(PosixSolveOutput, AReaderThatLeavesIsAFailedWrite) {
    Launch launch;
    launch.program = SORVELT_SOLVE;
    launch.input = kLine;
    launch.output = OutputTo::kPipeHead;
    launch.headBytes = 20;
    launch.lateInput = kLine;
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, kToolWriteFailed);
    EXPECT_EQ(run.output, "line 1: 62 empties, ");
    ExpectOneLine(run, "solve: cannot write the results: ", "Broken pipe");
}

TEST(PosixSolveInput, InputThatCannotBeReadStopsWithItsReason) {
    Launch directory;
    directory.program = SORVELT_SOLVE;
    directory.from = InputFrom::kPath;
    directory.inputPath = "/";
    Launch socket;
    socket.program = SORVELT_SOLVE;
    socket.input = kLine;
    socket.from = InputFrom::kFailAfter;
    Launch named;
    named.program = SORVELT_SOLVE;
    named.args = {"/"};
    const struct {
        const char* what;
        Launch launch;
        const char* words;
        const char* why;
        const char* output;
    } table[] = {
        {"standard input a directory", directory,
         "solve: cannot read standard input: ", "Is a directory", ""},
        {"a read error after a line", socket, "solve: cannot read standard input: ",
         "Connection reset by peer", "line 1: 62 empties, X to move: best c1, score +3, "},
        {"a directory named", named, "solve: cannot read /: ", "Is a directory", ""},
    };
    for (const auto& row : table) {
        const Launched run = LaunchProgram(row.launch);
        EXPECT_EQ(run.status, kToolReadFailed) << row.what;
        ExpectOneLine(run, row.words, row.why);
        EXPECT_EQ(run.output.rfind(row.output, 0), 0u) << row.what << ": " << run.output;
    }
}

TEST(PosixSolveInput, AMissingFileIsRefused) {
    const Launched run = Solve("", OutputTo::kFile, {"/nonexistent/positions"});
    EXPECT_EQ(run.status, kToolUsage);
    ExpectOneLine(run, "solve: cannot read /nonexistent/positions: ", "No such file or directory");
}

TEST(PosixSolveInput, ALineTooLongIsReportedAndSkipped) {
    const Launched run = Solve(std::string(100000, 'X') + "\n" + kLine);
    EXPECT_EQ(run.status, kToolSomeFailed);
    EXPECT_EQ(run.errors, "line 1: longer than 4096 bytes; skipped\n");
    EXPECT_EQ(run.output.rfind("line 2: 62 empties, X to move: best c1, score +3, ", 0), 0u)
        << run.output;
}

TEST(PosixToolArguments, HelpIsTheUsageAndSuccess) {
    for (const std::string& program : {std::string(SORVELT_SOLVE), std::string(SORVELT_MATCH)}) {
        Launch launch;
        launch.program = program;
        launch.args = {"--help"};
        const Launched run = LaunchProgram(launch);
        EXPECT_EQ(run.status, kToolDone) << program;
        EXPECT_EQ(run.output.rfind("usage: ", 0), 0u) << run.output;
        EXPECT_EQ(run.errors, "") << program;
    }
}

TEST(PosixToolArguments, MatchRefusesNumbersThatAreNotWholeOrInRange) {
    const std::vector<std::vector<std::string>> refused = {
        {"random", "random", "abc"},
        {"random", "random", "-1"},
        {"random", "random", "99999999999999999999"},
        {"random", "random", "2x"},
        {"random", "random", "2", "1", "60"},
        {"--save", "-1", "/dev/null", "random", "random", "2"},
        {"random", "nobody", "2"},
    };
    for (const auto& args : refused) {
        const Launched run = Match(args);
        EXPECT_EQ(run.status, kToolUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.output, "");
        EXPECT_NE(run.errors.find("\nusage: match "), std::string::npos) << run.errors;
    }
}

TEST(PosixToolArguments, MatchReportsAFailedWrite) {
    const Launched run = Match({"random", "random", "2"}, OutputTo::kDevFull);
    EXPECT_EQ(run.status, kToolWriteFailed);
    ExpectOneLine(run, "match: cannot write the results: ", "No space left on device");
    const Launched played = Match({"random", "random", "2", "5", "59"});
    EXPECT_EQ(played.status, kToolDone);
    EXPECT_NE(played.output.find("random against random: "), std::string::npos) << played.output;
}

}  // namespace
