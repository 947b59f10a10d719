// The fuzzers' computer players are seeded by the fuzzer: the same input must
// play the same game on every run, whatever the clock says.
#include <gtest/gtest.h>

#include <string>

#include "console/dialogue.h"
#include "fuzz/fuzz_checks.h"
#include "tests/support/console_run.h"

namespace {

std::string ComputerGame(unsigned seed) {
    const ConsoleRun run = RunInProcess(
        "4\n1\n1\n" + std::string(200, '\n'),
        [&](FILE* in, FILE* out) { return RunDialogueWith(in, out, NewCheckedSystem(seed)); });
    EXPECT_EQ(run.status, 0);
    return run.output;
}

TEST(SeededSystem, TheSameSeedPlaysTheSameGame) {
    const std::string first = ComputerGame(7);
    EXPECT_EQ(ComputerGame(7), first);
    // Were the players left to the clock, both seeds would play one game.
    EXPECT_NE(ComputerGame(8), first);
}

TEST(SeededSystem, SeedOfChangesWithEveryByte) {
    const uint8_t a[] = {'4', '\n', '1'};
    const uint8_t b[] = {'4', '\n', '2'};
    EXPECT_NE(SeedOf(a, 3), SeedOf(b, 3));
    EXPECT_NE(SeedOf(a, 2), SeedOf(a, 3));
    EXPECT_EQ(SeedOf(a, 3), SeedOf(a, 3));
}

}  // namespace
