/*
 * Runs four command-line parsers, for solve, match, train and probcut, over tables of argument
 * lists and checks what they answer. A row goes through ToolArgs, which supplies argc and argv,
 * into a new options object and a new error string, so no row sees what another left behind. The
 * parser's return value tells run, help and refusal apart. The solve and match tests then check
 * only whether there is an error text, while the train and probcut tests compare its exact words.
 * Parsed fields are checked only after a run was granted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/common/tool_args.h"
#include "tools/match/match_options.h"
#include "tools/probcut/probcut_options.h"
#include "tools/solve/solve_options.h"
#include "tools/train/train_options.h"

namespace {

// Parses one command line with and without --idle. The thread count and the path must come out the
// same both times, so the flag takes no value and does not swallow the f.txt after it.
TEST(SolveOptions, IdleIsOffUnlessAsked) {
    for (bool asked : {false, true}) {
        ToolArgs args(asked ? std::vector<std::string>{"--threads", "2", "--idle", "f.txt"}
                            : std::vector<std::string>{"--threads", "2", "f.txt"});
        SolveOptions options;
        std::string error;
        ASSERT_EQ(ParseSolveOptions(args.argc(), args.argv(), &options, &error), ToolRequest::kRun)
            << error;
        EXPECT_EQ(options.idle, asked);
        EXPECT_EQ(options.threads, 2);
        // EXPECT_STREQ compares the characters; EXPECT_EQ would compare two pointers.
        EXPECT_STREQ(options.path, "f.txt");
    }
}

TEST(SolveOptions, ReadsTheOptionsAndRefusesTheRest) {
    // The last four fields are the options expected of a run and are not compared otherwise: the
    // "a" in the row of two paths is never looked at. The row without arguments fixes the
    // defaults: no check, no path, and 0 for both limits.
    const struct {
        std::vector<std::string> args;
        ToolRequest request;
        bool check;
        double seconds;
        const char* path;
        int64_t nodes;
    } table[] = {
        {{}, ToolRequest::kRun, false, 0, nullptr, 0},
        {{"--check", "f.txt"}, ToolRequest::kRun, true, 0, "f.txt", 0},
        {{"--seconds", "1.5", "f.txt"}, ToolRequest::kRun, false, 1.5, "f.txt", 0},
        {{"--nodes", "2", "--seconds", "3"}, ToolRequest::kRun, false, 3, nullptr, 2},
        {{"f.txt", "--help"}, ToolRequest::kHelp, false, 0, "f.txt", 0},
        {{"--seconds"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"--seconds", "0"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        // Less than the clock's step would be no limit at all.
        {{"--seconds", "1e-9"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"--seconds", "0.000001"}, ToolRequest::kRun, false, 1e-6, nullptr, 0},
        {{"--seconds", "abc"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        // One node would leave the search none: 0 is no limit.
        {{"--nodes", "1"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"--nodes", "1e6"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"--nodes"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"--deep"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"-"}, ToolRequest::kRefused, false, 0, nullptr, 0},
        {{"a", "b"}, ToolRequest::kRefused, false, 0, "a", 0},
    };
    for (const auto& row : table) {
        ToolArgs args(row.args);
        SolveOptions options;
        std::string error;
        EXPECT_EQ(ParseSolveOptions(args.argc(), args.argv(), &options, &error), row.request)
            << ::testing::PrintToString(row.args);
        if (row.request == ToolRequest::kRun) {
            EXPECT_EQ(options.check, row.check);
            // An exact comparison of doubles: 1.5 and 3 have exact binary forms, and the text
            // 0.000001 must give the very double that the literal 1e-6 gives.
            EXPECT_EQ(options.seconds, row.seconds);
            EXPECT_EQ(options.nodes, row.nodes);
            // A std::string cannot be made from a null pointer, so "-" stands for no path. It
            // cannot be mistaken for a real one, as the table expects the argument "-" to be
            // refused.
            EXPECT_EQ(options.path == nullptr ? "-" : std::string(options.path),
                      row.path == nullptr ? "-" : row.path);
        }
        // Help counts as no error: only a refusal may leave a text.
        EXPECT_EQ(error.empty(), row.request != ToolRequest::kRefused) << error;
    }
}

// The arguments go by position: two players, the games, then optionally the seed and the random
// plies, with --save, its number and its file in front. Rows sit on both sides of a limit: seed
// 4294967295 passes and 4294967296 does not, plies 59 and 60, --save 60 and 61, games 1 and 0. The
// number of twenty nines is beyond 64 bits, so it must be refused and not wrap round. In the row
// where --save has no file, the first player's name takes that place and too few arguments remain.
TEST(MatchOptions, RefusesEveryNumberThatIsNotWholeOrInRange) {
    const struct {
        std::vector<std::string> args;
        ToolRequest request;
    } table[] = {
        {{"random", "twoply", "4"}, ToolRequest::kRun},
        {{"random", "random", "1", "4294967295", "59"}, ToolRequest::kRun},
        {{"--save", "60", "f", "random", "random", "2", "0", "0"}, ToolRequest::kRun},
        {{"random", "random", "abc"}, ToolRequest::kRefused},
        {{"random", "random", "-1"}, ToolRequest::kRefused},
        {{"random", "random", "0"}, ToolRequest::kRefused},
        {{"random", "random", "2x"}, ToolRequest::kRefused},
        {{"random", "random", "99999999999999999999"}, ToolRequest::kRefused},
        {{"random", "random", "1000001"}, ToolRequest::kRefused},
        {{"random", "random", "2", "4294967296"}, ToolRequest::kRefused},
        {{"random", "random", "2", "-1"}, ToolRequest::kRefused},
        {{"random", "random", "2", "1", "60"}, ToolRequest::kRefused},
        {{"random", "random", "2", "1", "x"}, ToolRequest::kRefused},
        {{"--save", "-1", "f", "random", "random", "2"}, ToolRequest::kRefused},
        {{"--save", "61", "f", "random", "random", "2"}, ToolRequest::kRefused},
        {{"--save", "10", "random", "random", "2"}, ToolRequest::kRefused},
        {{"random", "random"}, ToolRequest::kRefused},
        {{"random", "random", "2", "1", "0", "7"}, ToolRequest::kRefused},
        {{"random", "--help"}, ToolRequest::kHelp},
    };
    for (const auto& row : table) {
        ToolArgs args(row.args);
        MatchOptions options;
        std::string error;
        EXPECT_EQ(ParseMatchOptions(args.argc(), args.argv(), &options, &error), row.request)
            << ::testing::PrintToString(row.args);
        EXPECT_EQ(error.empty(), row.request != ToolRequest::kRefused) << error;
    }
    // The table checks only the answer, so one full command line checks the fields. Its four
    // numbers differ, so a value stored in the wrong field shows.
    ToolArgs args({"--save", "12", "out.txt", "depth3", "random", "8", "77", "6"});
    MatchOptions options;
    std::string error;
    ASSERT_EQ(ParseMatchOptions(args.argc(), args.argv(), &options, &error), ToolRequest::kRun);
    EXPECT_EQ(options.saveEmpties, 12);
    EXPECT_STREQ(options.savePath, "out.txt");
    EXPECT_STREQ(options.first, "depth3");
    EXPECT_STREQ(options.second, "random");
    EXPECT_EQ(options.games, 8);
    EXPECT_EQ(options.seed, 77u);
    EXPECT_EQ(options.randomPlies, 6);
}

// Every number whole and in range, each refusal naming its option.
TEST(TrainOptions, RefusesWhatIsNotWholeOrInRangeAndSaysWhich) {
    // Refusals quote the range and the text as typed. The value 3000000000 fits 64 bits but not an
    // int, so the range has to be checked before the number is narrowed. With --test-from 24 and
    // --test-to 20 the complaint is about the pair, not about either number's range.
    const struct {
        std::vector<std::string> args;
        ToolRequest request;
        // Compared in full, also for runs and help, where it must be empty.
        const char* error;
    } table[] = {
        {{"--games", "60", "--seed", "7", "--out", "w.bin"}, ToolRequest::kRun, ""},
        {{"--games", "5", "--help"}, ToolRequest::kHelp, ""},
        {{"--out", "w.bin", "--help"}, ToolRequest::kHelp, ""},
        {{"--seed", "abc"},
         ToolRequest::kRefused,
         "--seed takes a whole number from 0 to 9223372036854775807, not abc"},
        {{"--games", "5x"},
         ToolRequest::kRefused,
         "--games takes a whole number from 1 to 1073741823, not 5x"},
        {{"--games", "0"},
         ToolRequest::kRefused,
         "--games takes a whole number from 1 to 1073741823, not 0"},
        {{"--exact", "99"},
         ToolRequest::kRefused,
         "--exact takes a whole number from 0 to 30, not 99"},
        {{"--threads", "0"},
         ToolRequest::kRefused,
         "--threads takes a whole number from 1 to 64, not 0"},
        {{"--epochs", "3000000000"},
         ToolRequest::kRefused,
         "--epochs takes a whole number from 1 to 2147483647, not 3000000000"},
        {{"--bogus"}, ToolRequest::kRefused, "unknown option --bogus"},
        {{"--games", "60", "--out"}, ToolRequest::kRefused, "--out lacks its value"},
        {{"--test-from", "24", "--test-to", "20"},
         ToolRequest::kRefused,
         "--test-from is above --test-to"},
    };
    for (const auto& row : table) {
        ToolArgs args(row.args);
        TrainOptions options;
        std::string error;
        EXPECT_EQ(ParseTrainOptions(args.argc(), args.argv(), &options, &error), row.request)
            << ::testing::PrintToString(row.args);
        EXPECT_EQ(error, row.error) << ::testing::PrintToString(row.args);
    }
    // The value of --exact arrives in exactEmpties.
    ToolArgs args({"--games", "60", "--seed", "7", "--out", "w.bin", "--exact", "12"});
    TrainOptions options;
    std::string error;
    ASSERT_EQ(ParseTrainOptions(args.argc(), args.argv(), &options, &error), ToolRequest::kRun);
    EXPECT_EQ(options.games, 60);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.exactEmpties, 12);
    EXPECT_STREQ(options.out, "w.bin");
}

// A run needs --out, but --help is answered without it. The rows with a bad number or an unknown
// option do give --out, so the refusal can only come from the fault they test. A bare --out is
// reported as lacking its value, not as missing.
TEST(ProbCutOptions, RefusesWhatIsNotWholeOrInRangeAndSaysWhich) {
    const struct {
        std::vector<std::string> args;
        ToolRequest request;
        const char* error;
    } table[] = {
        {{"--games", "12", "--out", "t.cpp"}, ToolRequest::kRun, ""},
        {{"--help"}, ToolRequest::kHelp, ""},
        {{"--games", "12"}, ToolRequest::kRefused, "--out FILE is needed"},
        {{"--games", "1x", "--out", "t.cpp"},
         ToolRequest::kRefused,
         "--games takes a whole number from 1 to 1000000, not 1x"},
        {{"--threads", "0", "--out", "t.cpp"},
         ToolRequest::kRefused,
         "--threads takes a whole number from 1 to 64, not 0"},
        {{"--out", "t.cpp", "--bogus", "1"}, ToolRequest::kRefused, "unknown option --bogus"},
        {{"--out"}, ToolRequest::kRefused, "--out lacks its value"},
    };
    for (const auto& row : table) {
        ToolArgs args(row.args);
        ProbCutOptions options;
        std::string error;
        EXPECT_EQ(ParseProbCutOptions(args.argc(), args.argv(), &options, &error), row.request)
            << ::testing::PrintToString(row.args);
        EXPECT_EQ(error, row.error) << ::testing::PrintToString(row.args);
    }
}

}  // namespace
