/*
 * Checks the move advisor against answers worked out apart from it: solver values for positions
 * near the end, the bare evaluator for the shallowest hints above them. Positions come from seeded
 * random games, so a failure can be repeated. The fixture prepares the search tools once per test
 * and owns the stop flag that every advisor made from its settings points to. Values are in discs
 * for the side to move, so a move's value is the negated value of the position it leads to.
 */
#include "coach/move_advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/score_scale.h"
#include "tests/coach/solved_alone.h"
#include "tests/records/record_games.h"

namespace {

// The position after `plies` plies of a random game, with a move to play.
Bitboard RandomPosition(uint32_t seed, int plies) {
    // A game may end before the asked ply, or leave the side to move without a move; the next seed
    // is tried then, so neighbouring seeds can give the same position.
    for (;; ++seed) {
        const GameRecord game = RandomGame(seed, plies);
        const Bitboard b = RecordPositions(game).back().board;
        if (LegalMoves(b.player, b.opponent) != 0 && static_cast<int>(game.moves.size()) == plies) {
            return b;
        }
    }
}

// The square must be a legal move. The solver scores the child for the opponent, hence the minus
// sign: a child worth -6 makes the move worth 6.
int MoveValue(const Bitboard& b, int square) {
    return -SolvedAlone(Play(b, square, Flips(square, b.player, b.opponent)));
}

class MoveAdvisorTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tools_.Prepare(3)); }

    AdviceSettings Settings(int depth, int exactEmpties) const {
        AdviceSettings settings;
        settings.depth = depth;
        settings.exactEmpties = exactEmpties;
        // A pointer, so raising the flag after the advisor is built still reaches it.
        settings.stop = &stop_;
        return settings;
    }

    SearchTools tools_;
    std::atomic<bool> stop_{false};
};

// In the exact stretch every hint is the solver's value of its move, the
// best first, as many as asked, in one report.
TEST_F(MoveAdvisorTest, ExactHintsAreTheSolversValuesBestFirst) {
    for (uint32_t seed : {3u, 8u}) {
        // Without a pass, 46 plies on the 4 starting discs leave 14 squares empty, just within the
        // exact stretch and the depth expected below.
        const Bitboard b = RandomPosition(seed, 46);
        MoveAdvisor advisor(Settings(60, 14), &tools_);
        const int moves = PopCount(LegalMoves(b.player, b.opponent));
        // One, a few, and more than any position has moves, where the list ends at the legal
        // moves.
        for (int count : {1, 3, 64}) {
            int reports = 0;
            const std::vector<MoveHint> hints =
                advisor.Hints(b, count, [&reports](const std::vector<MoveHint>&) { ++reports; });
            EXPECT_EQ(reports, 1);
            ASSERT_EQ(static_cast<int>(hints.size()), std::min(count, moves));
            int best = kWorst;
            for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
                best = std::max(best, MoveValue(b, FirstSquare(m)));
            }
            EXPECT_EQ(hints.front().value, best);
            for (size_t i = 0; i < hints.size(); ++i) {
                EXPECT_TRUE(hints[i].exact);
                EXPECT_EQ(hints[i].depth, 14);
                EXPECT_EQ(hints[i].value, MoveValue(b, hints[i].move)) << SquareName(hints[i].move);
                if (i > 0) {
                    EXPECT_GE(hints[i - 1].value, hints[i].value);
                }
            }
            EXPECT_GT(advisor.Nodes(), 0u);
        }
    }
}

// Above it, one report a depth, each as deep as its place, the first the
// evaluation after each move.
TEST_F(MoveAdvisorTest, SelectiveHintsAreReportedAtEachDepth) {
    const Bitboard b = RandomPosition(5, 20);
    MoveAdvisor advisor(Settings(5, 14), &tools_);
    std::vector<std::vector<MoveHint>> reports;
    const std::vector<MoveHint> hints = advisor.Hints(
        b, 2, [&reports](const std::vector<MoveHint>& best) { reports.push_back(best); });
    ASSERT_EQ(reports.size(), 5u);
    for (size_t depth = 1; depth <= reports.size(); ++depth) {
        ASSERT_EQ(reports[depth - 1].size(), 2u);
        for (const MoveHint& hint : reports[depth - 1]) {
            EXPECT_EQ(hint.depth, static_cast<int>(depth));
            EXPECT_FALSE(hint.exact);
        }
        EXPECT_GE(reports[depth - 1][0].value, reports[depth - 1][1].value);
    }
    const Evaluator evaluate(BuiltinPatternWeights());
    for (const MoveHint& hint : reports[0]) {
        const Bitboard child = Play(b, hint.move, Flips(hint.move, b.player, b.opponent));
        // The evaluator scores the child for the opponent in its own units; the negation and the
        // division turn that into discs for the mover.
        EXPECT_DOUBLE_EQ(hint.value, -evaluate(child) / static_cast<double>(kDiscValue));
    }
    EXPECT_EQ(hints.front().move, reports.back().front().move);
}

TEST_F(MoveAdvisorTest, AStoppedAdvisorGivesNoHintsButStillALegalMove) {
    const Bitboard b = RandomPosition(7, 16);
    MoveAdvisor advisor(Settings(60, 24), &tools_);
    stop_ = true;
    EXPECT_TRUE(advisor.Hints(b, 3, nullptr).empty());
    const MoveHint choice = advisor.Choose(b, 0, 0, nullptr);
    EXPECT_NE(LegalMoves(b.player, b.opponent) & Bit(choice.move), 0u);
}

// Exactly, the move is the solver's; where the best is a draw, a draw
// worth less than a small loss makes the advisor take the loss instead.
TEST_F(MoveAdvisorTest, TheChoiceIsExactAndWeighsADrawAsToldInTheEnd) {
    int drawn = 0;
    for (uint32_t seed = 1; seed < 400 && drawn == 0; ++seed) {
        // 48 plies leave 12 empties, and up to two passes among them still keep the position
        // within 14.
        const Bitboard b = RandomPosition(seed, 48);
        MoveAdvisor advisor(Settings(60, 14), &tools_);
        const MoveHint choice = advisor.Choose(b, 0, 0, nullptr);
        ASSERT_TRUE(choice.exact);
        EXPECT_EQ(choice.value, SolvedAlone(b));
        // Several moves may share the best value, so the value is compared and not the square.
        EXPECT_EQ(MoveValue(b, choice.move), SolvedAlone(b));
        if (choice.value != 0) {
            continue;
        }
        int nearestLoss = kWorst;
        for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
            const int v = MoveValue(b, FirstSquare(m));
            // Keeps the negative value closest to zero; kWorst remains when no move loses, and the
            // position cannot test the choice.
            nearestLoss = v < 0 ? std::max(nearestLoss, v) : nearestLoss;
        }
        if (nearestLoss == kWorst) {
            continue;
        }
        ++drawn;
        // With a nearest loss of -2, a draw counted as -3 makes the loss better, while one counted
        // as -1 stays ahead of it.
        const MoveHint loser = advisor.Choose(b, 0, nearestLoss - 1, nullptr);
        EXPECT_EQ(MoveValue(b, loser.move), nearestLoss);
        const MoveHint drawer = advisor.Choose(b, 0, nearestLoss + 1, nullptr);
        EXPECT_EQ(MoveValue(b, drawer.move), 0);
    }
    EXPECT_EQ(drawn, 1) << "no drawn position among the seeds: the draw's weight goes unchecked";
}

}  // namespace
