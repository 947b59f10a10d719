#include "ai/search/solver_team.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/search/pass_probes.h"
#include "ai/search/pattern_weights.h"
#include "tests/ai/search/position_text.h"
#include "tests/ai/search/random_position.h"
#include "tests/support/board_text.h"
#include "tools/solve/plain_solver.h"

namespace {

// One pool each for one, two and every thread of the machine, started once.
class SolverTeamTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (int threads : {1, 2, ThreadsWanted(0)}) {
            pools_.emplace_back(new ThreadPool());
            pools_.back()->Start(threads - 1);
        }
    }
    static void TearDownTestSuite() { pools_.clear(); }

    static std::vector<std::unique_ptr<ThreadPool>> pools_;
};

std::vector<std::unique_ptr<ThreadPool>> SolverTeamTest::pools_;

// The score and a move that reaches it, from a fresh table.
void ExpectExact(ThreadPool* pool, const Bitboard& b, int expected, const std::string& what) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(16));
    SolverTeam team(pool, &table, Evaluator(BuiltinPatternWeights()));
    const SolveResult result = team.Solve(b);
    const int threads = pool->Helpers() + 1;
    EXPECT_TRUE(result.complete) << what << " on " << threads;
    EXPECT_EQ(result.score, expected) << what << " on " << threads;
    EXPECT_GT(team.Nodes(), 0u);
    if (result.move == kPass) {
        return;
    }
    const uint64_t flips = Flips(result.move, b.player, b.opponent);
    ASSERT_NE(flips, 0u) << what << ": " << result.move;
    table.Clear();
    EndgameSolver alone(&table, Evaluator(BuiltinPatternWeights()));
    EXPECT_EQ(-alone.Score(Play(b, result.move, flips), -64, 64), expected) << what;
}

TEST_F(SolverTeamTest, AgreesWithThePlainSolverOnAnyNumberOfThreads) {
    ASSERT_GE(pools_[1]->Helpers(), 1);
    std::mt19937 rng(2024);
    for (int empties : {14, 16, 16, 17}) {
        Board board;
        Disc toMove = EMPTY;
        while (!PlayRandomly(&rng, empties, &board, &toMove)) {
        }
        const Bitboard b = ToBitboard(board, toMove);
        uint64_t nodes = 0;
        const int plain = PlainSolve(b, &nodes);
        for (const auto& pool : pools_) {
            ExpectExact(pool.get(), b, plain, BoardText(&board));
        }
    }
}

TEST_F(SolverTeamTest, SolvesEighteenEmptiesOnAnyNumberOfThreads) {
    // Reached in games of the search player against the two-ply one.
    const struct {
        const char* line;
        int score;
    } positions[] = {
        {"-OOOOOOO--OXXXXXOOOXOOOO-OOXOOO-XOOXOO--XXOXOO--XOXX------OOO--- O", -28},
        {"-----O-O----XXO-----XOOO--XXOOOO-XXOOOOOXXOOXOOOXOOOOOOOXOOOOOOO X", -56},
    };
    for (const auto& p : positions) {
        for (const auto& pool : pools_) {
            ExpectExact(pool.get(), PositionOf(p.line), p.score, p.line);
        }
    }
}

// From 22 empty squares on, a selective pass comes first; on this public
// position it reaches +2, so the exact pass must not take the bounds it left
// in the table.
TEST_F(SolverTeamTest, SelectivePassesLeaveTheScoreExact) {
    const char* const line = "--OOO-------XX-OOOOOOXOO-OOOOXOOX-OOOXXO---OOXOO---OOOXO--OOOO-- X";
    for (const auto& pool : pools_) {
        ExpectExact(pool.get(), PositionOf(line), 6, "the public position 42");
    }
    // A team of this size tests several bounds of the pass at once, on any
    // machine.
    ThreadPool eight;
    eight.Start(7);
    ASSERT_GE(PassProbes(eight.Helpers() + 1), 2);
    ExpectExact(&eight, PositionOf(line), 6, "the public position 42");
}

// With the learnt evaluation and with hand-set weights: the team orders by
// the evaluation it is given, as the lone solver does.
TEST_F(SolverTeamTest, OneThreadIsTheSingleSolverNodeForNode) {
    const Bitboard b =
        PositionOf("-OOOOOOO--OXXXXXOOOXOOOO-OOXOOO-XOOXOO--XXOXOO--XOXX------OOO--- O");
    EvaluationWeights cornersOnly{};
    cornersOnly.corner = 700;
    const struct {
        const char* what;
        const PatternWeights* patterns;
        EvaluationWeights weights;
    } evaluations[] = {
        {"learnt", BuiltinPatternWeights(), kEvaluationWeights},
        {"hand-set", nullptr, kEvaluationWeights},
        {"corners only", nullptr, cornersOnly},
    };
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(14));
    uint64_t previous = 0;
    for (const auto& e : evaluations) {
        table.Clear();
        EndgameSolver alone(&table, Evaluator(e.patterns, e.weights));
        const SolveResult single = alone.Solve(b);
        table.Clear();
        SolverTeam team(pools_[0].get(), &table, Evaluator(e.patterns, e.weights));
        const SolveResult result = team.Solve(b);
        EXPECT_EQ(team.Nodes(), alone.Nodes()) << e.what;
        EXPECT_EQ(result.move, single.move) << e.what;
        EXPECT_EQ(result.score, single.score) << e.what;
        // Another evaluation orders otherwise: the weights reached the solver.
        EXPECT_NE(alone.Nodes(), previous) << e.what;
        previous = alone.Nodes();
    }
}

TEST_F(SolverTeamTest, EveryThreadStopsWhenTheClockRunsOut) {
    std::mt19937 rng(3);
    const Bitboard b = RandomBitboard(&rng, 28);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(16));
    // Out before the first look, and out in the middle of the solve; the team
    // is used again after each.
    for (int64_t micros : {1, 20000, 1}) {
        for (const auto& pool : pools_) {
            const SearchClock clock(micros);
            SolverTeam team(pool.get(), &table, Evaluator());
            const SolveResult result = team.Solve(b, clock);
            EXPECT_FALSE(result.complete) << micros;
        }
    }
}

}  // namespace
