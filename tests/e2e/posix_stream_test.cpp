// The real program with standard streams that fail: output that cannot be
// written (a full device, a closed descriptor, a reader that leaves) ends the
// run with -10, input that cannot be read with -11, each with one line on
// standard error; the end of input stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/posix_launch.h"
#include "tests/support/run_program.h"

namespace {

constexpr int kOutputFailed = -10;
constexpr int kReadFailed = -11;

// Two people play to the game-over prompt; the last line closes the game.
const std::string kToGameOver = "3\nc4\nc3\nc2\nb4\na5\nf4\ng4\nc5\nd6\n";
const std::string kWholeGame = kToGameOver + "\n";

const std::string kEndOfInputMessage = Utf8ToCp932("入力が終了しました\n");

// The one line on standard error, starting with these words.
void ExpectOneLine(const std::string& errors, const std::string& words) {
    EXPECT_EQ(errors.rfind(Utf8ToCp932(words), 0), 0u) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
}

Launched RunWithOutput(const std::string& input, OutputTo output) {
    Launch launch;
    launch.input = input;
    launch.output = output;
    return LaunchProgram(launch);
}

Launched RunToEnd(const std::string& input) {
    return RunWithOutput(input, OutputTo::kFile);
}

TEST(PosixOutputFailure, FullDevice) {
    const Launched run = RunWithOutput(kWholeGame, OutputTo::kDevFull);
    EXPECT_EQ(run.status, ShellStatus(kOutputFailed));
    ExpectOneLine(run.errors, "出力に失敗しました");
    EXPECT_NE(run.errors.find("No space left on device"), std::string::npos) << run.errors;
}

// `ulimit -f 2`: the write past the limit fails like a full disk's, where
// SIGXFSZ would otherwise kill the program.
TEST(PosixOutputFailure, FileSizeLimit) {
    Launch launch;
    launch.input = kWholeGame;
    launch.fileSizeKiB = 2;
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, ShellStatus(kOutputFailed));
    ExpectOneLine(run.errors, "出力に失敗しました");
    EXPECT_NE(run.errors.find("File too large"), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, RunToEnd(kWholeGame).output.substr(0, 2048));
}

TEST(PosixOutputFailure, ClosedStandardOutput) {
    const Launched run = RunWithOutput(kWholeGame, OutputTo::kClosed);
    EXPECT_EQ(run.status, ShellStatus(kOutputFailed));
    ExpectOneLine(run.errors, "出力に失敗しました");
}

// `| head -c 100`: the reader leaves in the middle of the first menu. Without
// SIGPIPE ignored the program would die of the signal, silently.
TEST(PosixOutputFailure, ReaderLeavesDuringTheMenu) {
    Launch launch;
    launch.output = OutputTo::kPipeHead;
    launch.headBytes = 100;
    launch.lateInput = kWholeGame;
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, ShellStatus(kOutputFailed));
    EXPECT_EQ(run.output, RunToEnd(kWholeGame).output.substr(0, 100));
    ExpectOneLine(run.errors, "出力に失敗しました");
    EXPECT_NE(run.errors.find("Broken pipe"), std::string::npos) << run.errors;
}

// The game is finished, but the final screen cannot be shown: the player has
// not been told the result, which is no success.
TEST(PosixOutputFailure, ReaderLeavesBeforeTheFinalScreen) {
    const std::string whole = RunToEnd(kWholeGame).output;
    const std::string prompt = Utf8ToCp932("リターンキーを押してください\n");
    const size_t atPrompt = whole.rfind(prompt);
    ASSERT_NE(atPrompt, std::string::npos);
    const size_t untilPrompt = atPrompt + prompt.size();
    Launch launch;
    launch.input = kToGameOver;
    launch.output = OutputTo::kPipeHead;
    launch.headBytes = untilPrompt;
    launch.lateInput = "\n";
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, ShellStatus(kOutputFailed));
    EXPECT_EQ(run.output, whole.substr(0, untilPrompt));
    ExpectOneLine(run.errors, "出力に失敗しました");
}

TEST(PosixReadFailure, StandardInputIsADirectory) {
    Launch launch;
    launch.from = InputFrom::kPath;
    launch.inputPath = "/";
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, ShellStatus(kReadFailed));
    const Launched ended = RunToEnd("");
    ASSERT_TRUE(EndsWith(ended.output, kEndOfInputMessage));
    EXPECT_EQ(run.output, ended.output.substr(0, ended.output.size() - kEndOfInputMessage.size()));
    ExpectOneLine(run.errors, "入力の読み込みに失敗しました");
    EXPECT_NE(run.errors.find("Is a directory"), std::string::npos) << run.errors;
    EXPECT_EQ(ended.errors, "");
}

struct Prompt {
    const char* name;
    std::string input;  // the lines before the prompt at which reading fails
    bool gameOver;      // the game-over prompt: the final screen comes first
};

const std::vector<Prompt>& Prompts() {
    static const std::vector<Prompt> prompts = {
        {"MatchType", "", false},
        {"AIChoice", "1\n", false},
        {"Square", "3\n", false},
        {"RefusedSquare", "3\na1\n", false},
        {"ForcedPass", "3\nc4\nc3\nc2\nb2\ne6\nc1\na1\na3\n", false},
        {"ComputerTurn", "4\n1\n1\n", false},
        {"AfterUndo", "3\nd3\nu\n", false},
        {"GameOver", kToGameOver, true},
    };
    return prompts;
}

class PosixReadFailureAt : public ::testing::TestWithParam<Prompt> {};

// The same run as with the end of input there, but for the words of the end
// and the status.
TEST_P(PosixReadFailureAt, EndsTheRunWithItsOwnStatus) {
    const Prompt& prompt = GetParam();
    Launch launch;
    launch.input = prompt.input;
    launch.from = InputFrom::kFailAfter;
    const Launched failed = LaunchProgram(launch);
    const Launched ended = RunToEnd(prompt.input);
    EXPECT_EQ(failed.status, ShellStatus(kReadFailed));
    ExpectOneLine(failed.errors, "入力の読み込みに失敗しました");
    EXPECT_NE(failed.errors.find("Connection reset by peer"), std::string::npos) << failed.errors;
    if (prompt.gameOver) {
        EXPECT_EQ(ended.status, 0);
        EXPECT_EQ(failed.output, ended.output);
        return;
    }
    // The computer's games differ; everything up to the first board does not.
    EXPECT_EQ(ended.status, ShellStatus(-9));
    ASSERT_TRUE(EndsWith(ended.output, kEndOfInputMessage));
    const std::string expected =
        ended.output.substr(0, ended.output.size() - kEndOfInputMessage.size());
    if (prompt.input.rfind("4\n", 0) == 0) {
        EXPECT_EQ(failed.output.substr(0, 300), expected.substr(0, 300));
    } else {
        EXPECT_EQ(failed.output, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(PosixPrompts, PosixReadFailureAt, ::testing::ValuesIn(Prompts()),
                         [](const ::testing::TestParamInfo<Prompt>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
