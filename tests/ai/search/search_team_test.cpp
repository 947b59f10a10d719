#include "ai/search/search_team.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/search/pattern_weights.h"
#include "tests/ai/search/random_position.h"
#include "tests/support/board_text.h"

namespace {

TEST(SearchTeam, WithoutHelpersItIsTheSingleSearchNodeForNode) {
    std::mt19937 rng(9);
    const Bitboard b = RandomBitboard(&rng, 40);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(12));
    MidgameSearch alone(&table);
    const SearchResult single = alone.Run(b, 6, SearchClock());
    for (int helpers : {0, -1}) {
        table.Clear();
        ThreadPool pool;
        pool.Start(helpers);
        SearchTeam team(helpers == 0 ? &pool : nullptr, &table);
        const SearchResult result = team.Run(b, 6, SearchClock());
        EXPECT_EQ(team.Nodes(), alone.Nodes());
        EXPECT_EQ(result.move, single.move);
        EXPECT_EQ(result.score, single.score);
        EXPECT_EQ(result.depth, 6);
    }
}

// Three helpers beside the caller, on one table.
class SearchTeamOfFour : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GE(pool_.Start(3), 1);
        ASSERT_TRUE(table_.Allocate(14));
    }

    ThreadPool pool_;
    TranspositionTable table_;
};

TEST_F(SearchTeamOfFour, WithHelpersItEndsWithALegalMove) {
    std::mt19937 rng(4);
    for (int empties : {50, 36, 24}) {
        Board board;
        Disc toMove = EMPTY;
        while (!PlayRandomly(&rng, empties, &board, &toMove)) {
        }
        const Bitboard b = ToBitboard(board, toMove);
        table_.Clear();
        SearchTeam team(&pool_, &table_);
        // To a fixed depth without a clock: the helpers end with it.
        const SearchResult deep = team.Run(b, 5, SearchClock());
        EXPECT_NE(Flips(deep.move, b.player, b.opponent), 0u) << BoardText(&board);
        EXPECT_EQ(deep.depth, 5);
        // Against a clock that is out at once: a legal move all the same.
        const SearchClock spent(1);
        const SearchResult hurried = team.Run(b, 60, spent);
        EXPECT_NE(Flips(hurried.move, b.player, b.opponent), 0u) << BoardText(&board);
    }
}

// To a fixed depth without cuts, whichever thread completes the last
// iteration, every bound in the table is one of that depth: the value is the
// single search's, however the threads shared, deferred and gave up work.
TEST(SearchTeam, ToAFixedDepthItsValueIsTheSingleSearchs) {
    struct Case {
        int empties;
        int depth;
        bool learnt;
    } const cases[] = {
        {44, 7, false}, {36, 7, true}, {30, 8, true}, {24, 7, false}, {12, 12, true},
    };
    std::mt19937 rng(21);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(14));
    for (int helpers : {1, 3}) {
        ThreadPool pool;
        ASSERT_GE(pool.Start(helpers), 1);
        for (const Case& c : cases) {
            const Bitboard b = RandomBitboard(&rng, c.empties);
            const PatternWeights* patterns = c.learnt ? BuiltinPatternWeights() : nullptr;
            table.Clear();
            MidgameSearch alone(&table, Evaluator(patterns));
            const SearchResult single = alone.Run(b, c.depth, SearchClock());
            ASSERT_EQ(alone.Completed(), c.depth);
            for (int run = 0; run < 2; ++run) {
                table.Clear();
                SearchTeam team(&pool, &table, Evaluator(patterns));
                const SearchResult result = team.Run(b, c.depth, SearchClock());
                EXPECT_EQ(result.score, single.score) << c.empties << " empties, run " << run;
                EXPECT_EQ(result.depth, c.depth) << c.empties;
                EXPECT_EQ(team.Completed(), c.depth) << c.empties;
                EXPECT_NE(Flips(result.move, b.player, b.opponent), 0u) << c.empties;
                EXPECT_GT(team.Nodes(), 0u);
            }
        }
    }
}

// Against the clock, with the cuts as the strongest player has them: the
// move is that of the deepest iteration any thread completed, or of a deeper
// one cut short.
TEST_F(SearchTeamOfFour, AgainstTheClockItDecidesByTheDeepestCompletedIteration) {
    std::mt19937 rng(8);
    for (int empties : {46, 34, 22}) {
        const Bitboard b = RandomBitboard(&rng, empties);
        table_.Clear();
        SearchTeam team(&pool_, &table_, Evaluator(BuiltinPatternWeights()));
        team.SetSelective(SelectiveSettings{1.5, 2.0});
        const SearchResult result = team.Run(b, 60, SearchClock(30000));
        EXPECT_NE(Flips(result.move, b.player, b.opponent), 0u) << empties;
        EXPECT_GE(team.Completed(), 1) << empties;
        EXPECT_LE(team.Completed(), empties);
        EXPECT_GE(result.depth, team.Completed()) << empties;
    }
}

// A clock already out when the search begins (a machine so busy that the
// threads start late): like one thread, the team still searches its first
// ply and answers with a legal move at depth 1, not with nothing.
TEST(SearchTeam, AClockAlreadyOutStillGetsTheFirstPly) {
    std::mt19937 rng(12);
    const Bitboard b = RandomBitboard(&rng, 40);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(12));
    for (int helpers : {0, 3}) {
        ThreadPool pool;
        pool.Start(helpers);
        table.Clear();
        SearchTeam team(&pool, &table, Evaluator(BuiltinPatternWeights()));
        const SearchClock expired(1);
        while (!expired.Expired()) {
        }
        const SearchResult result = team.Run(b, 20, expired);
        EXPECT_EQ(result.depth, 1) << helpers << " helpers";
        EXPECT_NE(LegalMoves(b.player, b.opponent) & Bit(result.move), 0u) << helpers;
    }
}

// A watched move's score is the one its own search of the same depth
// gives, on one thread and on four, and the best score is the largest of
// them. Without a table or cuts each score is the position's plain value at
// that depth, whatever the order.
TEST(SearchTeam, AWatchedMoveIsScoredAtTheDecidingDepth) {
    std::mt19937 rng(21);
    constexpr int kDepth = 4;
    const Evaluator evaluator(BuiltinPatternWeights());
    for (int empties : {44, 30}) {
        // A position where every move leaves the other side a move: a pass
        // would make the child's own search another depth.
        Bitboard b;
        int scores[kPass] = {};
        int best = 0;
        bool passes = true;
        while (passes) {
            b = RandomBitboard(&rng, empties);
            passes = false;
            best = -FinishedScore(64) - 1;
            for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
                const int square = FirstSquare(m);
                const Bitboard child = Play(b, square, Flips(square, b.player, b.opponent));
                passes = passes || LegalMoves(child.player, child.opponent) == 0;
                MidgameSearch alone(nullptr, evaluator);
                scores[square] = -alone.Run(child, kDepth - 1, SearchClock()).score;
                best = scores[square] > best ? scores[square] : best;
            }
        }
        for (int helpers : {0, 3}) {
            ThreadPool pool;
            pool.Start(helpers);
            for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
                const int square = FirstSquare(m);
                SearchTeam team(&pool, nullptr, evaluator);
                team.Watch(square);
                const SearchResult result = team.Run(b, kDepth, SearchClock());
                EXPECT_EQ(result.depth, kDepth);
                EXPECT_EQ(result.watchedScore, scores[square]) << SquareName(square);
                EXPECT_EQ(result.score, best) << SquareName(square);
                EXPECT_EQ(scores[result.move], best);
            }
        }
    }
}

}  // namespace
