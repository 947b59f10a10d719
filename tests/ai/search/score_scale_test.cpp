#include "ai/search/score_scale.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/search/endgame_solver.h"
#include "ai/search/evaluator.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/shallow_search.h"
#include "ai/search/transposition_table.h"
#include "tests/ai/search/position_text.h"
#include "tests/ai/search/random_position.h"

namespace {

TEST(ScoreScale, AFinishedGameIsToldFromEveryEvaluation) {
    struct Case {
        int score;
        bool wonOrLost;
        int withoutBonus;
    } const cases[] = {
        {FinishedScore(64), true, 6400},
        {FinishedScore(1), true, 100},
        {FinishedScore(-1), true, -100},
        {FinishedScore(-64), true, -6400},
        {FinishedScore(0), false, 0},
        {kEvaluationLimit, false, kEvaluationLimit},
        {-kEvaluationLimit, false, -kEvaluationLimit},
        {3600, false, 3600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWonOrLost(c.score), c.wonOrLost) << c.score;
        EXPECT_EQ(WithoutWinBonus(c.score), c.withoutBonus) << c.score;
    }
    EXPECT_GT(FinishedScore(1), kEvaluationLimit);
    EXPECT_LT(FinishedScore(-1), -kEvaluationLimit);
}

// Both evaluations stay inside the range of a disc difference, even where the
// hand-set weights add up beyond it: the side to move holds six full rows
// with both of their corners, and only it can move.
TEST(ScoreScale, NoEvaluationReadsAsAFinishedGame) {
    const Bitboard lopsided{0x0000FFFFFFFFFFFFull, 0x00FF000000000000ull};
    std::mt19937 rng(7);
    for (const Evaluator& evaluate : {Evaluator(), Evaluator(BuiltinPatternWeights())}) {
        for (const Bitboard& b : {lopsided, Passed(lopsided)}) {
            EXPECT_FALSE(IsWonOrLost(evaluate(b))) << evaluate(b);
        }
        EXPECT_EQ(evaluate(lopsided), kEvaluationLimit);
        for (int i = 0; i < 200; ++i) {
            const int v = evaluate(RandomBitboard(&rng, 4 + i % 50));
            EXPECT_LE(v, kEvaluationLimit);
            EXPECT_GE(v, -kEvaluationLimit);
        }
    }
}

// A wipe-out, at the node searched and one move below it: the shallow search
// scores both as finished games, whatever the evaluation would say.
TEST(ScoreScale, TheShallowSearchScoresAFinishedGameAsOne) {
    const Evaluator evaluate(BuiltinPatternWeights());
    // Black (to move) has h1 to take white's last disc, g1, from f1.
    const Bitboard beforeWipeOut{uint64_t{1} << 5, uint64_t{1} << 6};
    const Bitboard wipedOut{0, (uint64_t{1} << 5) | (uint64_t{1} << 6) | (uint64_t{1} << 7)};
    for (int depth = 0; depth <= 2; ++depth) {
        uint64_t nodes = 0;
        EXPECT_EQ(
            ShallowSearch(wipedOut, depth, -kShallowInfinity, kShallowInfinity, evaluate, &nodes),
            FinishedScore(-3))
            << depth;
    }
    for (int depth = 1; depth <= 3; ++depth) {
        uint64_t nodes = 0;
        EXPECT_EQ(ShallowSearch(beforeWipeOut, depth, -kShallowInfinity, kShallowInfinity, evaluate,
                                &nodes),
                  FinishedScore(3))
            << depth;
    }
}

// Where the middle-game search sees a finished game within its depth, the
// side to move can force at least that result; searched to the end, it is
// the exact score.
TEST(ScoreScale, AFinishedGameTheMiddleGameClaimsHolds) {
    std::mt19937 rng(11);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(12));
    int claims = 0;
    for (int i = 0; i < 60; ++i) {
        const int empties = 4 + i % 9;
        const Bitboard b = RandomBitboard(&rng, empties);
        table.Clear();
        const int exact = EndgameSolver(&table, Evaluator()).Solve(b).score;
        for (const Evaluator& evaluate : {Evaluator(), Evaluator(BuiltinPatternWeights())}) {
            for (int depth = 1; depth <= empties; depth += 3) {
                table.Clear();
                const int score =
                    MidgameSearch(&table, evaluate).Run(b, depth, SearchClock()).score;
                const int discs = WithoutWinBonus(score) / kDiscValue;
                if (depth >= empties) {
                    EXPECT_EQ(score, FinishedScore(exact)) << i << " depth " << depth;
                }
                if (IsWonOrLost(score)) {
                    ++claims;
                    EXPECT_TRUE(score > 0 ? exact >= discs : exact <= discs)
                        << i << " depth " << depth << ": claims " << discs << ", exact " << exact;
                }
            }
        }
    }
    EXPECT_GT(claims, 20);
}

struct Budgeted {
    const char* line;
    uint64_t nodes;  // the search's budget
    int exact;
};

// The positions whose estimates once read an evaluation at the edge of its
// range as a finished game: public position #59 (a whole board won), and two
// where the side to move must pass and loses. With a node budget the search
// is the same on every run, and deep enough to give each exact score.
TEST(ScoreScale, EstimatesWithANodeBudgetGiveTheExactScores) {
    const Budgeted cases[] = {
        {"-----------------------O--OOOOO---OOOOOXOOOOXXXX--XXOOXX--XX-O-X X", 1000000, 64},
        {"-OOO----XXOXX----XXOXX-OOXXXOXX--XOXOOXXOOXXXOXXOX-XXXXX-------O X", 4000000, -62},
        {"O-X-----OXX-X---OXOX----O-XOXXXXO--XXOXX---XOXOX--XOXOOXOOOOOOOO X", 500000, -64},
    };
    for (const Budgeted& c : cases) {
        const Bitboard b = PositionOf(c.line);
        const bool passes = LegalMoves(b.player, b.opponent) == 0;
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(16));
        MidgameSearch search(&table, Evaluator(BuiltinPatternWeights()));
        search.SetSelective(SelectiveSettings{1.5, 2.0});
        search.LimitNodes(c.nodes);
        const SearchResult r = search.Run(passes ? Passed(b) : b, 60, SearchClock());
        EXPECT_EQ(WithoutWinBonus(passes ? -r.score : r.score), c.exact * kDiscValue) << c.line;
        EXPECT_LE(search.Nodes(), c.nodes);
    }
}

}  // namespace
