// The referee plays sorvelt-gtp against itself: in this process on the
// session, and as the built program behind pipes where processes can be run
// so (POSIX). Every answer and every move is checked against the engine's
// rules, and the final scores against the referee's count.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/gtp/gtp_referee.h"
#include "tests/gtp/session_channel.h"
#ifdef SORVELT_GTP_PROCESSES
#include "tests/gtp/process_channel.h"
#endif

namespace {

// Varied openings, each game on its own seed: the random player (1) without
// a clock, the build's own (the search player where it is built in) on one.
const RefereeGame kGames[] = {
    {0, 1, 0, 1}, {2, 2, 0, 1},  {4, 3, 0, 1}, {6, 4, 0, 1},
    {8, 5, 0, 1}, {10, 6, 0, 1}, {5, 7, 2, 0}, {7, 8, 2, 0},
};

void ExpectRefereed(GtpChannel* black, GtpChannel* white, const RefereeGame& game) {
    const RefereeResult result = RefereeOneGame({black, true}, {white, true}, game);
    EXPECT_EQ(result.fault, "") << "seed " << game.seed;
    EXPECT_LE(result.black + result.white, 64);
    EXPECT_GT(result.moves[0] + result.moves[1], 0);
}

TEST(GtpSelfPlay, TheSessionAgainstItselfPlaysByTheRules) {
    for (const RefereeGame& game : kGames) {
        SessionChannel black;
        SessionChannel white;
        ExpectRefereed(&black, &white, game);
    }
}

TEST(GtpSelfPlay, OneSessionForBothSidesPlaysByTheRules) {
    for (const RefereeGame& game : kGames) {
        SessionChannel both;
        ExpectRefereed(&both, &both, game);
    }
}

#ifdef SORVELT_GTP_PROCESSES
TEST(GtpSelfPlay, TheProgramAgainstItselfPlaysByTheRulesAndEndsWithZero) {
    for (const RefereeGame& game : kGames) {
        ProcessChannel black({SORVELT_GTP});
        ProcessChannel white({SORVELT_GTP});
        ASSERT_TRUE(black.started() && white.started());
        ExpectRefereed(&black, &white, game);
        EXPECT_EQ(black.Finish(), 0);
        EXPECT_EQ(white.Finish(), 0);
    }
}
#endif

}  // namespace
