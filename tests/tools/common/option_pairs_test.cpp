/*
 * Checks the reading of command-line options given as pairs of name and value. Next steps to a
 * pair, then Number and Text are offered it in turn until one knows the name and takes the value;
 * when none does, the pair is refused and Refusal gives the reason. ReadPairs runs that loop for
 * the tests of what is taken and what is refused, while the last test runs its own to ask for the
 * reason.
 */
#include "tools/common/option_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/common/tool_args.h"

namespace {

// The defaults show which options were not given: -1 is outside the 1 to 100 of --games, and
// "unset" is a value no test passes.
struct Read {
    int games = -1;
    uint32_t seed = 7;
    const char* out = nullptr;
    std::string folder = "unset";
};

// A text value points into the arguments, which must outlive what was read.
bool ReadPairs(ToolArgs* args, Read* r) {
    OptionPairs pairs(args->argc(), args->argv());
    while (pairs.Next()) {
        // The chain stops at the first reader that takes the pair. A number out of range falls
        // through to the other readers, which refuse it too because the name is not theirs.
        if (!pairs.Number("--games", 1, 100, &r->games) &&
            !pairs.Number("--seed", 0, UINT32_MAX, &r->seed) && !pairs.Text("--out", &r->out) &&
            !pairs.Text("--folder", &r->folder)) {
            return false;
        }
    }
    return pairs.Complete();
}

TEST(OptionPairs, TakesEachNameWithItsValueInAnyOrder) {
    const struct {
        std::vector<std::string> words;
        int games;
        uint32_t seed;
        const char* out;
        const char* folder;
    } table[] = {
        {{}, -1, 7, nullptr, "unset"},
        {{"--games", "60", "--out", "f.txt"}, 60, 7, "f.txt", "unset"},
        {{"--folder", "d", "--seed", "4294967295", "--games", "1"}, 1, 4294967295u, nullptr, "d"},
        {{"--games", "5", "--games", "100"}, 100, 7, nullptr, "unset"},  // the last counts
        {{"--out", "--games"}, -1, 7, "--games", "unset"},               // a value like a name
    };
    for (const auto& row : table) {
        // Declared before r and so destroyed after it: r.out points into these strings.
        ToolArgs args(row.words);
        Read r;
        ASSERT_TRUE(ReadPairs(&args, &r)) << ::testing::PrintToString(row.words);
        EXPECT_EQ(r.games, row.games) << ::testing::PrintToString(row.words);
        EXPECT_EQ(r.seed, row.seed) << ::testing::PrintToString(row.words);
        EXPECT_STREQ(r.out, row.out) << ::testing::PrintToString(row.words);
        EXPECT_EQ(r.folder, row.folder) << ::testing::PrintToString(row.words);
    }
}

TEST(OptionPairs, RefusesUnknownNamesMissingValuesAndNumbersOutOfRange) {
    // 4294967296 is one past the largest seed and must be refused, not wrapped to 0.
    const std::vector<std::string> refused[] = {
        {"--games"},      {"--games", "60", "--out"}, {"60", "--games"}, {"--bogus", "1"},
        {"--games", "0"}, {"--games", "101"},         {"--games", "6x"}, {"--games", ""},
        {"--seed", "-1"}, {"--seed", "4294967296"},   {"--Games", "6"},
    };
    for (const auto& words : refused) {
        ToolArgs args(words);
        Read r;
        EXPECT_FALSE(ReadPairs(&args, &r)) << ::testing::PrintToString(words);
    }
}

// The reason of each refusal names the option and what is wrong with it.
TEST(OptionPairs, SaysWhyAPairIsRefused) {
    const struct {
        std::vector<std::string> words;
        const char* refusal;
    } table[] = {
        {{"--games", "0"}, "--games takes a whole number from 1 to 100, not 0"},
        {{"--out", "f", "--games", "6x"}, "--games takes a whole number from 1 to 100, not 6x"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not -1"},
        {{"--games"}, "--games lacks its value"},
        {{"--games", "60", "--out"}, "--out lacks its value"},
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"60", "--games"}, "unknown option 60"},
    };
    for (const auto& row : table) {
        ToolArgs args(row.words);
        OptionPairs pairs(args.argc(), args.argv());
        Read r;
        std::string refusal;
        while (pairs.Next()) {
            if (!pairs.Number("--games", 1, 100, &r.games) &&
                !pairs.Number("--seed", 0, UINT32_MAX, &r.seed) && !pairs.Text("--out", &r.out)) {
                // Asked for while the refused pair is still the current one, hence the break
                // before another Next. A lone --bogus is reported as unknown, not as lacking its
                // value.
                refusal = pairs.Refusal();
                break;
            }
        }
        EXPECT_EQ(refusal, row.refusal) << ::testing::PrintToString(row.words);
    }
}

}  // namespace
