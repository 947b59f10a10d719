#include "ai/search/search_team.h"

#include <gtest/gtest.h>

#include <random>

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

TEST(SearchTeam, WithHelpersItEndsWithALegalMove) {
    ThreadPool pool;
    ASSERT_GE(pool.Start(3), 1);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(14));
    std::mt19937 rng(4);
    for (int empties : {50, 36, 24}) {
        Board board;
        Disc toMove = EMPTY;
        while (!PlayRandomly(&rng, empties, &board, &toMove)) {
        }
        const Bitboard b = ToBitboard(board, toMove);
        table.Clear();
        SearchTeam team(&pool, &table);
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

}  // namespace
