/*
 * Runs the command-line parsers of the solve and match tools, and the number parsers, over tables
 * of accepted and refused words. Args turns a list of words into the argc and argv that the option
 * parsers take. Each row gets fresh options and a fresh error text, so nothing carries over from
 * the row before. For both tools the error text must be filled exactly when the request is
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/common/option_numbers.h"
#include "tools/match/match_options.h"
#include "tools/solve/solve_options.h"

namespace {

// The arguments as main receives them, the program's name first.
struct Args {
    // The name goes in first and the pointers are taken last: inserting moves the strings, and a
    // short string keeps its characters inside itself, so earlier pointers would be left dangling.
    // For the same reason an Args must not be copied or its strings changed once it is built.
    explicit Args(std::vector<std::string> words) : strings(std::move(words)) {
        strings.insert(strings.begin(), "tool");
        for (std::string& s : strings) {
            pointers.push_back(&s[0]);
        }
    }
    int argc() const { return static_cast<int>(pointers.size()); }
    char** argv() { return pointers.data(); }

    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

// Both ends of the range, -5 and 100, are accepted and their neighbours -6 and 101 refused. The
// last row does not fit in 64 bits and must be refused, not wrapped or clamped.
TEST(WholeNumber, TakesOnlyDigitsInRange) {
    const struct {
        const char* text;
        bool ok;
        int64_t value;
    } table[] = {
        {"0", true, 0},    {"42", true, 42},
        {"-5", true, -5},  {"100", true, 100},
        {"101", false, 0}, {"-6", false, 0},
        {"", false, 0},    {"abc", false, 0},
        {"2x", false, 0},  {" 7", false, 0},
        {"+7", false, 0},  {"-", false, 0},
        {"1.5", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const auto& row : table) {
        // -99 lies outside the range, so finding it afterwards shows that a refused text left the
        // value alone.
        int64_t value = -99;
        EXPECT_EQ(ParseWholeNumber(row.text, -5, 100, &value), row.ok) << row.text;
        EXPECT_EQ(value, row.ok ? row.value : -99) << row.text;
    }
}

// The limit itself is accepted and zero is not. The words nan and inf need a row each because the
// C library's number parsing accepts them, and NaN also fails every ordered comparison, so a test
// for "too small or too large" alone would let it through.
TEST(Seconds, TakesAPositiveNumberUpToTheLimit) {
    const struct {
        const char* text;
        bool ok;
    } table[] = {{"2", true},    {"0.5", true},  {".25", true}, {"10", true},
                 {"0", false},   {"-1", false},  {"11", false}, {"", false},
                 {"nan", false}, {"inf", false}, {"1s", false}, {" 1", false}};
    for (const auto& row : table) {
        double seconds = 0;
        EXPECT_EQ(ParseSeconds(row.text, 10, &seconds), row.ok) << row.text;
    }
}

TEST(SolveOptions, IdleIsOffUnlessAsked) {
    // The word before the path comes and goes, which also shows that --idle takes no value: f.txt
    // is still read as the path.
    for (bool asked : {false, true}) {
        Args args(asked ? std::vector<std::string>{"--threads", "2", "--idle", "f.txt"}
                        : std::vector<std::string>{"--threads", "2", "f.txt"});
        SolveOptions options;
        std::string error;
        ASSERT_EQ(ParseSolveOptions(args.argc(), args.argv(), &options, &error),
                  SolveRequest::kSolve)
            << error;
        EXPECT_EQ(options.idle, asked);
        EXPECT_EQ(options.threads, 2);
        EXPECT_STREQ(options.path, "f.txt");
    }
}

// A lone "-" is refused like an unknown option, and a second path is refused rather than replacing
// the first. Help is granted even after a path. With no words at all the request is still to
// solve, with a null path.
TEST(SolveOptions, ReadsTheOptionsAndRefusesTheRest) {
    const struct {
        std::vector<std::string> args;
        SolveRequest request;
        bool check;
        double seconds;
        const char* path;
    } table[] = {
        {{}, SolveRequest::kSolve, false, 0, nullptr},
        {{"--check", "f.txt"}, SolveRequest::kSolve, true, 0, "f.txt"},
        {{"--seconds", "1.5", "f.txt"}, SolveRequest::kSolve, false, 1.5, "f.txt"},
        {{"f.txt", "--help"}, SolveRequest::kHelp, false, 0, "f.txt"},
        {{"--seconds"}, SolveRequest::kRefused, false, 0, nullptr},
        {{"--seconds", "0"}, SolveRequest::kRefused, false, 0, nullptr},
        {{"--seconds", "abc"}, SolveRequest::kRefused, false, 0, nullptr},
        {{"--deep"}, SolveRequest::kRefused, false, 0, nullptr},
        {{"-"}, SolveRequest::kRefused, false, 0, nullptr},
        {{"a", "b"}, SolveRequest::kRefused, false, 0, "a"},
    };
    for (const auto& row : table) {
        // Declared ahead of the options, so that the words outlive any pointer to them that the
        // parser stores.
        Args args(row.args);
        SolveOptions options;
        std::string error;
        EXPECT_EQ(ParseSolveOptions(args.argc(), args.argv(), &options, &error), row.request)
            << ::testing::PrintToString(row.args);
        // The other fields count only for a request to solve; after a refusal or a call for help
        // they are not compared.
        if (row.request == SolveRequest::kSolve) {
            EXPECT_EQ(options.check, row.check);
            // Exact comparison is fine here, as 0 and 1.5 both have an exact binary form.
            EXPECT_EQ(options.seconds, row.seconds);
            // A null path cannot be made into a string, so "-" stands in for it on both sides; no
            // accepted row has that as its path.
            EXPECT_EQ(options.path == nullptr ? "-" : std::string(options.path),
                      row.path == nullptr ? "-" : row.path);
        }
        EXPECT_EQ(error.empty(), row.request != SolveRequest::kRefused) << error;
    }
}

// After the two players come the games, the seed and the random plies, the last two optional. The
// accepted rows touch the edges: 4294967295 is the largest 32-bit seed, 59 the most random plies
// and 60 the most empties to save at, with 4294967296, 60 and 61 refused. In the row where --save
// has no file name, the option still takes two words, so too few are left for the players and the
// games.
TEST(MatchOptions, RefusesEveryNumberThatIsNotWholeOrInRange) {
    const struct {
        std::vector<std::string> args;
        MatchRequest request;
    } table[] = {
        {{"random", "twoply", "4"}, MatchRequest::kPlay},
        {{"random", "random", "1", "4294967295", "59"}, MatchRequest::kPlay},
        {{"--save", "60", "f", "random", "random", "2", "0", "0"}, MatchRequest::kPlay},
        {{"random", "random", "abc"}, MatchRequest::kRefused},
        {{"random", "random", "-1"}, MatchRequest::kRefused},
        {{"random", "random", "0"}, MatchRequest::kRefused},
        {{"random", "random", "2x"}, MatchRequest::kRefused},
        {{"random", "random", "99999999999999999999"}, MatchRequest::kRefused},
        {{"random", "random", "1000001"}, MatchRequest::kRefused},
        {{"random", "random", "2", "4294967296"}, MatchRequest::kRefused},
        {{"random", "random", "2", "-1"}, MatchRequest::kRefused},
        {{"random", "random", "2", "1", "60"}, MatchRequest::kRefused},
        {{"random", "random", "2", "1", "x"}, MatchRequest::kRefused},
        {{"--save", "-1", "f", "random", "random", "2"}, MatchRequest::kRefused},
        {{"--save", "61", "f", "random", "random", "2"}, MatchRequest::kRefused},
        {{"--save", "10", "random", "random", "2"}, MatchRequest::kRefused},
        {{"random", "random"}, MatchRequest::kRefused},
        {{"random", "random", "2", "1", "0", "7"}, MatchRequest::kRefused},
        {{"random", "--help"}, MatchRequest::kHelp},
    };
    for (const auto& row : table) {
        Args args(row.args);
        MatchOptions options;
        std::string error;
        EXPECT_EQ(ParseMatchOptions(args.argc(), args.argv(), &options, &error), row.request)
            << ::testing::PrintToString(row.args);
        EXPECT_EQ(error.empty(), row.request != MatchRequest::kRefused) << error;
    }
    // Every value here is different, so two fields filled from each other's words would be
    // noticed.
    Args args({"--save", "12", "out.txt", "depth3", "random", "8", "77", "6"});
    MatchOptions options;
    std::string error;
    ASSERT_EQ(ParseMatchOptions(args.argc(), args.argv(), &options, &error), MatchRequest::kPlay);
    EXPECT_EQ(options.saveEmpties, 12);
    EXPECT_STREQ(options.savePath, "out.txt");
    EXPECT_STREQ(options.first, "depth3");
    EXPECT_STREQ(options.second, "random");
    EXPECT_EQ(options.games, 8);
    EXPECT_EQ(options.seed, 77u);
    EXPECT_EQ(options.randomPlies, 6);
}

}  // namespace
