#include "coach/game_analysis.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "tests/coach/solved_alone.h"
#include "tests/records/record_games.h"

namespace {

bool HasPass(const GameRecord& game) {
    for (const RecordMove& move : game.moves) {
        if (move.square == kPass) {
            return true;
        }
    }
    return false;
}

class GameAnalysisTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tools_.Prepare(3)); }
    SearchTools tools_;

    static AnalysisSettings Settings(int exactEmpties, double seconds = 0.02) {
        AnalysisSettings settings;
        settings.exactEmpties = exactEmpties;
        settings.seconds = seconds;
        return settings;
    }
};

// Move for move, the loss of every move of the exact stretch is the one two
// solves of their own give: the position before it and the one after.
TEST_F(GameAnalysisTest, ExactLossesAreTheSolversMoveForMove) {
    int passes = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        const GameRecord game = RandomGame(seed);
        passes += HasPass(game) ? 1 : 0;
        GameAnalyst analyst(Settings(12, 0.001), &tools_);
        const std::vector<PlyVerdict> verdicts = analyst.Analyse(game, nullptr);
        ASSERT_EQ(verdicts.size(), game.moves.size());
        const std::vector<PositionLine> positions = RecordPositions(game);
        for (size_t ply = 0; ply < verdicts.size(); ++ply) {
            const PlyVerdict& v = verdicts[ply];
            const Bitboard& before = positions[ply].board;
            EXPECT_EQ(v.ply, static_cast<int>(ply));
            EXPECT_EQ(v.blackMoved, positions[ply].blackToMove);
            EXPECT_EQ(v.played, game.moves[ply].square);
            if (PopCount(Empties(before)) > 12) {
                EXPECT_FALSE(v.exact) << ply;
                continue;
            }
            ASSERT_TRUE(v.exact) << "seed " << seed << " ply " << ply;
            const int best = SolvedAlone(before);
            const int after = -SolvedAlone(positions[ply + 1].board);
            EXPECT_EQ(v.bestValue, best) << "seed " << seed << " ply " << ply;
            if (v.played == kPass) {
                EXPECT_EQ(v.loss, 0);
                continue;
            }
            EXPECT_EQ(v.value, after) << "seed " << seed << " ply " << ply;
            EXPECT_EQ(v.loss, best - after) << "seed " << seed << " ply " << ply;
            // The best move named is one that reaches the best value.
            const Bitboard child =
                Play(before, v.best, Flips(v.best, before.player, before.opponent));
            EXPECT_EQ(-SolvedAlone(child), best) << "seed " << seed << " ply " << ply;
            if (v.loss == 0) {
                EXPECT_EQ(v.best, v.played);
            }
        }
    }
    EXPECT_GT(passes, 0) << "no game of these seeds passes: the passes go unchecked";
}

// Above the exact stretch: the move played and the best at the same depth,
// so that no loss is negative and the best is the move whenever it loses
// nothing.
TEST_F(GameAnalysisTest, SelectiveVerdictsScoreThePlayedAndTheBestTogether) {
    const GameRecord game = RandomGame(11);
    GameAnalyst analyst(Settings(0), &tools_);
    int calls = 0;
    const std::vector<PlyVerdict> verdicts = analyst.Analyse(game, [&calls](int done, int total) {
        ++calls;
        EXPECT_EQ(done, calls);
        EXPECT_GE(total, done);
    });
    EXPECT_EQ(calls, static_cast<int>(game.moves.size()));
    int lost = 0;
    for (const PlyVerdict& v : verdicts) {
        if (v.played == kPass) {
            EXPECT_EQ(v.loss, 0);
            continue;
        }
        EXPECT_FALSE(v.exact);
        EXPECT_GE(v.depth, 1);
        EXPECT_GE(v.loss, 0);
        EXPECT_DOUBLE_EQ(v.loss, v.bestValue - v.value);
        if (v.loss == 0) {
            EXPECT_EQ(v.best, v.played);
        } else {
            EXPECT_NE(v.best, v.played);
            ++lost;
        }
    }
    // Random moves lose something somewhere.
    EXPECT_GT(lost, 0);
}

// The last move of a finished game is worth the final disc difference.
TEST_F(GameAnalysisTest, TheLastMoveIsWorthTheFinalScore) {
    const GameRecord game = RandomGame(7);
    ASSERT_TRUE(RecordFinished(game));
    GameAnalyst analyst(Settings(4, 0.001), &tools_);
    const std::vector<PlyVerdict> verdicts = analyst.Analyse(game, nullptr);
    const std::vector<PositionLine> positions = RecordPositions(game);
    const PlyVerdict& last = verdicts.back();
    ASSERT_NE(last.played, kPass);
    EXPECT_EQ(last.value, -FinalScore(positions.back().board));
}

}  // namespace

namespace {

// Each position's value as it is known, from the last back to the start,
// the same as the verdicts'; a stop flag ends it at once.
TEST(GameAnalysisPositions, ValuesComeFromTheEndBackAndAStopEndsThem) {
    SearchTools tools;
    ASSERT_TRUE(tools.Prepare(2));
    const GameRecord game = RandomGame(9, 50);
    std::atomic<bool> stop{false};
    AnalysisSettings settings;
    settings.exactEmpties = 12;
    settings.seconds = 0.001;
    settings.stop = &stop;
    GameAnalyst analyst(settings, &tools);
    std::vector<int> order;
    std::vector<double> values;
    const std::vector<PlyVerdict> verdicts =
        analyst.Analyse(game, nullptr, [&](int movesMade, double value, bool) {
            order.push_back(movesMade);
            values.push_back(value);
        });
    ASSERT_EQ(order.size(), game.moves.size() + 1);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], static_cast<int>(game.moves.size() - i));
    }
    for (size_t ply = 0; ply < verdicts.size(); ++ply) {
        EXPECT_EQ(values[game.moves.size() - ply], verdicts[ply].bestValue) << ply;
    }
    EXPECT_FALSE(analyst.Stopped());
    stop = true;
    int told = 0;
    EXPECT_TRUE(analyst.Analyse(game, nullptr, [&told](int, double, bool) { ++told; }).empty());
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(analyst.Stopped());
}

}  // namespace
