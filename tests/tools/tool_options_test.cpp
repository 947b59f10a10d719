#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/common/tool_args.h"
#include "tools/match/match_options.h"
#include "tools/solve/solve_options.h"

namespace {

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
        EXPECT_STREQ(options.path, "f.txt");
    }
}

TEST(SolveOptions, ReadsTheOptionsAndRefusesTheRest) {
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
            EXPECT_EQ(options.seconds, row.seconds);
            EXPECT_EQ(options.nodes, row.nodes);
            EXPECT_EQ(options.path == nullptr ? "-" : std::string(options.path),
                      row.path == nullptr ? "-" : row.path);
        }
        EXPECT_EQ(error.empty(), row.request != ToolRequest::kRefused) << error;
    }
}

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

}  // namespace
