#include "ai/search/root_variety.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "ai/search/midgame_search.h"
#include "tests/ai/search/random_position.h"

namespace {

// A margin of 0 is the plain search, node for node; with a margin, every
// move drawn is within it of the best, by each move's own exact value, and
// more than one move is drawn where several lie within it.
TEST(RootVariety, DrawsOnlyMovesWithinTheMargin) {
    std::mt19937 rng(21);
    constexpr int kDepth = 4;
    constexpr int kMargin = 150;
    int varied = 0;
    for (int round = 0; round < 12; ++round) {
        const Bitboard b = RandomBitboard(&rng, 30 + round * 2);
        if (PopCount(LegalMoves(b.player, b.opponent)) < 2) {
            continue;
        }
        MidgameSearch plain(nullptr);
        const SearchResult best = plain.Run(b, kDepth, SearchClock());
        VarietyRandom random(round);
        MidgameSearch off(nullptr);
        off.Vary(RootVariety{0, &random});
        const SearchResult same = off.Run(b, kDepth, SearchClock());
        EXPECT_EQ(same.move, best.move);
        EXPECT_EQ(off.Nodes(), plain.Nodes());

        std::set<int> drawn;
        for (int draw = 0; draw < 8; ++draw) {
            MidgameSearch varying(nullptr);
            varying.Vary(RootVariety{kMargin, &random});
            const SearchResult chosen = varying.Run(b, kDepth, SearchClock());
            ASSERT_NE(chosen.move, kPass);
            drawn.insert(chosen.move);
            // The drawn move's value: the child searched a ply shallower.
            const Bitboard child = Play(b, chosen.move, Flips(chosen.move, b.player, b.opponent));
            if (LegalMoves(child.player, child.opponent) == 0) {
                continue;  // a pass: Run has no move to weigh there
            }
            MidgameSearch check(nullptr);
            const int value = -check.Run(child, kDepth - 1, SearchClock()).score;
            EXPECT_GE(value, best.score - kMargin) << round;
        }
        varied += drawn.size() > 1;
    }
    EXPECT_GT(varied, 0);
}

}  // namespace
