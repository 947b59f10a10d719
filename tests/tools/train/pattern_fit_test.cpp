/*
 * Tests the way from positions to stored pattern weights: MakeFitSample pairs a position with a
 * label, FitStage fits float weights to the samples, StoreStage turns them into 16-bit ones, and
 * EvaluatePatterns or RmsError puts those to use. Packing and unpacking are tested apart, on
 * made-up weights. The random tests seed their generators with fixed numbers, so a failure
 * repeats. Their boards are random cells and need not be reachable in play; the last test takes
 * its positions from games.
 */
#include "tools/train/pattern_fit.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai/search/pattern_weights.h"
#include "ai/search/transposition_table.h"
#include "tools/train/training_positions.h"

namespace {

// Square s lies in row s / 8 and column s % 8. The row stays and column c becomes 7 - c: square
// 10, row 1 and column 2, goes to 1 * 8 + 7 - 2 = 13.
uint64_t MirrorFilesSlow(uint64_t x) {
    uint64_t m = 0;
    for (int s = 0; s < 64; ++s) {
        if (x & Bit(s)) {
            m |= Bit((s / 8) * 8 + 7 - s % 8);
        }
    }
    return m;
}

// Swaps row and column: square 10, row 1 and column 2, goes to 2 * 8 + 1 = 17.
uint64_t TransposeSlow(uint64_t x) {
    uint64_t t = 0;
    for (int s = 0; s < 64; ++s) {
        if (x & Bit(s)) {
            t |= Bit((s % 8) * 8 + s / 8);
        }
    }
    return t;
}

// The fitted weights are random and so have no symmetry of their own; equal values must come from
// how they are stored and looked up. Mirroring and transposing together generate all eight
// symmetries of the board.
TEST(PatternFit, StoredWeightsValueEveryMirrorImageAlike) {
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> any(-300.0f, 300.0f);
    std::vector<float> fitted(kPatternStageSize);
    for (float& w : fitted) {
        w = any(rng);
    }
    std::vector<int16_t> stages(size_t{kPatternStages} * kPatternStageSize);
    // The same weights go into every stage, so it does not matter which stage the evaluation picks
    // for a random board.
    for (int s = 0; s < kPatternStages; ++s) {
        StoreStage(fitted, &stages[size_t{static_cast<unsigned>(s)} * kPatternStageSize]);
    }
    const PatternWeights w{stages.data()};
    for (int round = 0; round < 500; ++round) {
        Bitboard b;
        for (int s = 0; s < 64; ++s) {
            // One draw per square, 0 for empty, so no square holds both colours.
            const unsigned cell = rng() % 3;
            b.player |= cell == 1 ? Bit(s) : 0;
            b.opponent |= cell == 2 ? Bit(s) : 0;
        }
        const int v = EvaluatePatterns(b, w);
        const Bitboard mirrored{MirrorFilesSlow(b.player), MirrorFilesSlow(b.opponent)};
        const Bitboard transposed{TransposeSlow(b.player), TransposeSlow(b.opponent)};
        // Swapping the bytes reverses the rows and keeps the columns: square 10 goes to 50.
        const Bitboard flipped{__builtin_bswap64(b.player), __builtin_bswap64(b.opponent)};
        EXPECT_EQ(EvaluatePatterns(mirrored, w), v);
        EXPECT_EQ(EvaluatePatterns(transposed, w), v);
        EXPECT_EQ(EvaluatePatterns(flipped, w), v);
    }
}

TEST(PatternFit, PackedWeightsUnpackAsTheyWere) {
    std::mt19937 rng(9);
    std::vector<int16_t> weights(100000);
    for (int16_t& w : weights) {
        // Seven in ten weights are 0, one in ten lies from -32767 to -32758, and the rest spread
        // over -32767 to 32767.
        const unsigned r = rng() % 10;
        w = r < 7    ? 0
            : r == 7 ? -32767 + static_cast<int16_t>(rng() % 10)
                     : static_cast<int16_t>(rng() % 65535 - 32767);
    }
    // The list ends on a zero, which must come back as well.
    weights.back() = 0;
    const std::string packed = PackWeights(weights.data(), weights.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(packed.data());
    // Filled with 1, so that a zero the unpacking fails to write shows.
    std::vector<int16_t> unpacked(weights.size(), 1);
    ASSERT_TRUE(UnpackPatternWeights(bytes, packed.size(), unpacked.data(), unpacked.size()));
    EXPECT_EQ(unpacked, weights);
    // Too many weights for the room, and a number cut off, are refused.
    EXPECT_FALSE(UnpackPatternWeights(bytes, packed.size(), unpacked.data(), unpacked.size() / 2));
    const unsigned char cut[] = {0x85};
    EXPECT_FALSE(UnpackPatternWeights(cut, 1, unpacked.data(), unpacked.size()));
}

// Enough positions for the gradient to be summed in slices: the pool's
// threads must not change a bit of the result.
TEST(PatternFit, AFitOnThreadsGivesTheWeightsOfAFitOnOne) {
    std::mt19937 rng(11);
    std::vector<FitSample> samples;
    for (int i = 0; i < 6000; ++i) {
        Bitboard b;
        for (int s = 0; s < 64; ++s) {
            const unsigned cell = rng() % 3;
            b.player |= cell == 1 ? Bit(s) : 0;
            b.opponent |= cell == 2 ? Bit(s) : 0;
        }
        samples.push_back(MakeFitSample(b, static_cast<int>(rng() % 6401) - 3200));
    }
    FitSettings settings;
    settings.epochs = 4;
    std::vector<float> alone;
    FitStage(samples, settings, &alone);
    // The floats must be equal to the last bit. A float sum depends on the order of its additions,
    // so that order must not depend on the number of threads, nor on whether there is a pool.
    for (int threads : {1, 3}) {
        WorkerPool pool(threads);
        std::vector<float> shared;
        FitStage(samples, settings, &shared, &pool);
        EXPECT_EQ(shared, alone) << threads << " threads";
    }
    // Fits that left every weight at 0 would also agree with each other.
    EXPECT_NE(alone, std::vector<float>(kPatternStageSize, 0.0f));
}

// The pipeline in small: solved positions of self-play games, a fit on most
// games, and the error on the games held back.
TEST(PatternFit, AFitLowersTheErrorOnHeldBackPositions) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(12));
    std::vector<FitSample> fitted;
    std::vector<FitSample> held;
    // Every fifth game, 30 of the 150, is held back whole. Positions of one game resemble each
    // other, so dividing a game between the two sets would make the held-back error look too good.
    for (int game = 0; game < 150; ++game) {
        std::vector<Bitboard> positions;
        PlayTrainingGame(static_cast<uint64_t>(game), 2, nullptr, nullptr, &positions);
        for (const Bitboard& b : positions) {
            const int empties = PopCount(Empties(b));
            if (empties >= 8 && empties <= 11) {
                const FitSample s = MakeFitSample(b, ExactLabel(b, &table));
                (game % 5 == 0 ? held : fitted).push_back(s);
            }
        }
    }
    ASSERT_GT(held.size(), 50u);
    std::vector<float> w;
    FitStage(fitted, FitSettings{}, &w);
    std::vector<int16_t> zero(kPatternStageSize, 0);
    std::vector<int16_t> stage(kPatternStageSize);
    StoreStage(w, stage.data());
    const double before = RmsError(held, zero.data());
    const double after = RmsError(held, stage.data());
    // The error must fall by more than a fifth from that of all-zero weights.
    EXPECT_LT(after, 0.8 * before) << before << " -> " << after;
    EXPECT_LT(RmsError(fitted, stage.data()), after);
}

}  // namespace
