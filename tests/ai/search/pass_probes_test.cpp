#include "ai/search/pass_probes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PassProbes, StartAtAboutEightThreads) {
    const struct {
        int threads;
        int probes;
    } cases[] = {{1, 0}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {11, 3}, {15, 4}, {64, kMaxPassProbes}};
    for (const auto& c : cases) {
        EXPECT_EQ(PassProbes(c.threads), c.probes) << c.threads << " threads";
    }
}

// Every beta is one that can still fail either way, in rising order.
void ExpectUseful(int lower, int upper, int guess, int spread, int probes) {
    int betas[kMaxPassProbes];
    const int count = PassProbeBetas(lower, upper, guess, &spread, probes, betas);
    ASSERT_GE(count, 1);
    ASSERT_LE(count, std::min(probes, kMaxPassProbes));
    for (int k = 0; k < count; ++k) {
        EXPECT_GT(betas[k], lower) << lower << ".." << upper << " guess " << guess;
        EXPECT_LE(betas[k], upper) << lower << ".." << upper << " guess " << guess;
        if (k > 0) {
            EXPECT_GT(betas[k], betas[k - 1]);
        }
    }
}

TEST(PassProbes, EveryBetaLiesInsideTheBounds) {
    for (int probes = 1; probes <= kMaxPassProbes; ++probes) {
        for (int guess : {-64, -63, -5, 0, 7, 63, 64}) {
            ExpectUseful(-64, 64, guess, 2, probes);
            for (int spread : {2, 4, 16, 64}) {
                ExpectUseful(guess - 20 > -64 ? guess - 20 : -63, 64, guess, spread, probes);
                ExpectUseful(-64, guess + 20 < 64 ? guess + 20 : 63, guess, spread, probes);
            }
        }
        for (int lower = -63; lower < 63; lower += 7) {
            for (int upper = lower + 1; upper < 64; upper += 3) {
                ExpectUseful(lower, upper, lower, 2, probes);
            }
        }
    }
}

TEST(PassProbes, ANarrowIntervalIsCoveredWhole) {
    int betas[kMaxPassProbes];
    int spread = 2;
    ASSERT_EQ(PassProbeBetas(3, 7, 3, &spread, 4, betas), 4);
    EXPECT_EQ(betas[0], 4);
    EXPECT_EQ(betas[3], 7);
    ASSERT_EQ(PassProbeBetas(-2, 0, -2, &spread, 4, betas), 2);
    EXPECT_EQ(spread, 2) << "both sides known";
    EXPECT_EQ(betas[0], -1);
    EXPECT_EQ(betas[1], 0);
}

// The pass's rounds as the solver runs them, against a score that each test
// answers exactly as a fail-hard search would: the rounds it takes to settle
// the score from a guess.
int Rounds(int score, int guess, int probes) {
    const int from = guess;
    int lower = -64;
    int upper = 64;
    int spread = 2;
    int rounds = 0;
    while (lower < upper && rounds < 64) {
        int betas[kMaxPassProbes];
        const int count = PassProbeBetas(lower, upper, guess, &spread, probes, betas);
        for (int k = 0; k < count; ++k) {
            if (score >= betas[k]) {
                lower = std::max(lower, betas[k]);
            } else {
                upper = std::min(upper, betas[k] - 1);
            }
        }
        guess = lower > -64 ? lower : upper;
        ++rounds;
    }
    EXPECT_EQ(lower, score) << "from " << from << ", " << probes << " probes";
    EXPECT_EQ(upper, score) << "from " << from << ", " << probes << " probes";
    return rounds;
}

TEST(PassProbes, RoundsSettleEveryScoreQuickly) {
    // A score among the first tests takes two rounds; the farthest takes
    // about what a search by halves takes after the doubling.
    const struct {
        int probes;
        int farthest;
    } cases[] = {{1, 13}, {2, 10}, {3, 9}, {4, 7}};
    for (const auto& c : cases) {
        int worst = 0;
        for (int score = -64; score <= 64; ++score) {
            for (int guess = -64; guess <= 64; ++guess) {
                const int rounds = Rounds(score, guess, c.probes);
                worst = std::max(worst, rounds);
                // Between the lowest test and the highest.
                if (c.probes > 1 && score - guess >= 1 - c.probes &&
                    score - guess <= c.probes - 2) {
                    EXPECT_LE(rounds, 2) << score << " from " << guess << ", " << c.probes;
                }
            }
        }
        EXPECT_LE(worst, c.farthest) << c.probes << " probes";
    }
}

}  // namespace
