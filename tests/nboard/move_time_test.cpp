#include "nboard/move_time.h"

#include <gtest/gtest.h>

#include <string>

#include "records/record_formats.h"
#include "tests/records/record_games.h"

namespace {

TEST(NboardMoveTime, TheMainTimeOfAGgfClock) {
    const struct {
        const char* clock;
        double seconds;
    } clocks[] = {
        {"15:00", 900},   {"1:00:00", 3600}, {"900", 900}, {"0:30", 30}, {"5:00//2:00", 300},
        {"2:30/10", 150}, {"12.5", 12.5},    {"", 0},      {"abc", 0},   {"1:2:3:4", 0},
        {"-5:00", 0},     {"5:", 0},         {":30", 0},
    };
    for (const auto& c : clocks) {
        EXPECT_DOUBLE_EQ(MainSeconds(c.clock), c.seconds) << c.clock;
    }
}

// A real game after `plies` plies (no pass among them below 54), black's and white's moves
// taking the seconds given, on a clock of `clock`.
GameRecord Timed(const std::string& clock, size_t plies, double black, double white) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadTranscript(kPassingGame, &game, &error)) << error;
    game.moves.resize(plies);
    for (size_t ply = 0; ply < plies; ++ply) {
        game.moves[ply].hasSeconds = true;
        game.moves[ply].seconds = ply % 2 == 0 ? black : white;
    }
    if (!clock.empty()) {
        game.fields.emplace_back("TI", clock);
    }
    return game;
}

TEST(NboardMoveTime, WhatTheSideToMoveHasLeftIsSpreadOverItsMoves) {
    EXPECT_EQ(MoveSeconds(Timed("", 10, 1, 1)), 0) << "no clock: the depth alone limits";
    EXPECT_EQ(MoveSeconds(Timed("0", 10, 1, 1)), 0);
    // Black to move after ten plies.
    const double fresh = MoveSeconds(Timed("10:00", 10, 0, 0));
    EXPECT_GT(fresh, 0);
    EXPECT_DOUBLE_EQ(MoveSeconds(Timed("10:00", 10, 0, 50)), fresh) << "white's times are white's";
    const double spent = MoveSeconds(Timed("10:00", 10, 50, 0));
    EXPECT_LT(spent, fresh);
    EXPECT_GT(spent, 0);
    // Never planned beyond what is left: 25 moves of black's to come.
    EXPECT_LT(fresh * 25, 600);
    EXPECT_LT(spent * 25, 600 - 5 * 50);
    // With few moves left, not all of it at once.
    const double late = MoveSeconds(Timed("10:00", 50, 10, 0));
    EXPECT_LT(late, (600 - 25 * 10) / 2.0);
    EXPECT_GT(late, 0);
    // Out of time, a move all the same, and quickly.
    const double over = MoveSeconds(Timed("1:00", 20, 10, 0));
    EXPECT_GT(over, 0);
    EXPECT_LT(over, 0.5);
}

}  // namespace
