#include "ai/search/probcut.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "tests/ai/search/random_position.h"

namespace {

SearchResult Search(const Bitboard& b, int depth, const SelectiveSettings& selective,
                    uint64_t* nodes) {
    TranspositionTable table;
    table.Allocate(14);
    MidgameSearch search(&table, Evaluator(BuiltinPatternWeights()));
    search.SetSelective(selective);
    const SearchResult r = search.Run(b, depth, SearchClock());
    *nodes += search.Nodes();
    return r;
}

TEST(ProbCut, ShallowDepthsAreAboutHalfAndOfTheSameParity) {
    for (int depth = kProbCutMinDepth; depth <= kProbCutMaxDepth; ++depth) {
        const int shallow = ProbCutShallowDepth(depth);
        EXPECT_GE(shallow, 1) << depth;
        EXPECT_LE(shallow, depth / 2) << depth;
        EXPECT_EQ(shallow % 2, depth % 2) << depth;
    }
    for (int empties = kProbCutEndMinEmpties; empties <= kProbCutEndMaxEmpties; ++empties) {
        EXPECT_LT(ProbCutEndShallowDepth(empties), empties / 2) << empties;
    }
}

// The table compiled in has lines where the strongest level cuts: the
// middle game's stages at the depths it reaches, and the endgame.
TEST(ProbCut, TheFittedTableCoversThePlayedStages) {
    for (int empties = 16; empties <= 55; ++empties) {
        for (int depth = kProbCutMinDepth; depth <= 10; ++depth) {
            const ProbCutLine* line = ProbCutMidgameLine(empties, depth);
            ASSERT_NE(line, nullptr) << empties << " empties, depth " << depth;
            // A deep value follows the shallow one closely and within a few discs.
            EXPECT_GT(line->a, 0.7f);
            EXPECT_LT(line->a, 1.3f);
            EXPECT_LT(line->sigma, 10.0f * kDiscValue);
        }
    }
    for (int empties = 12; empties <= 20; ++empties) {
        EXPECT_NE(ProbCutEndLine(empties), nullptr) << empties;
    }
    EXPECT_EQ(ProbCutMidgameLine(40, kProbCutMaxDepth + 1), nullptr);
    EXPECT_EQ(ProbCutMidgameLine(40, 2), nullptr);
    EXPECT_EQ(ProbCutEndLine(kProbCutEndMinEmpties - 1), nullptr);
}

// With a confidence no prediction reaches, nothing is cut: the value is
// the full search's, in the middle game and to the end (where the bounds
// are translated to finished games' scores).
TEST(ProbCut, AnUnreachableConfidenceCutsNothing) {
    std::mt19937 rng(21);
    for (int empties : {40, 30, 14}) {
        const Bitboard b = RandomBitboard(&rng, empties);
        const int depth = empties == 14 ? 14 : 6;
        uint64_t nodes = 0;
        const SearchResult full = Search(b, depth, SelectiveSettings(), &nodes);
        const SearchResult wide = Search(b, depth, SelectiveSettings{1000, 1000}, &nodes);
        EXPECT_EQ(wide.score, full.score) << empties;
        EXPECT_EQ(wide.move, full.move) << empties;
    }
}

// The point of the cut: far fewer nodes at the same depth, and a value
// that mostly stays close to the full search's.
TEST(ProbCut, CutsMostOfTheTreeAndKeepsTheValueClose) {
    std::mt19937 rng(3);
    uint64_t fullNodes = 0;
    uint64_t cutNodes = 0;
    int close = 0;
    const int positions = 12;
    for (int i = 0; i < positions; ++i) {
        const Bitboard b = RandomBitboard(&rng, 30 + i);
        const SearchResult full = Search(b, 8, SelectiveSettings(), &fullNodes);
        const SearchResult cut = Search(b, 8, SelectiveSettings{1.5, 0}, &cutNodes);
        close += std::abs(cut.score - full.score) <= 3 * kDiscValue;
    }
    EXPECT_LT(cutNodes * 2, fullNodes);
    EXPECT_GE(close, positions * 2 / 3);
}

// The selective endgame mostly finds the exact score, and otherwise one
// near it, with fewer nodes; the search to the end without cuts is exact.
TEST(ProbCut, TheSelectiveEndgameMostlyScoresExactly) {
    std::mt19937 rng(17);
    int exact = 0;
    int near = 0;
    uint64_t fullNodes = 0;
    uint64_t cutNodes = 0;
    const int positions = 12;
    for (int i = 0; i < positions; ++i) {
        const Bitboard b = RandomBitboard(&rng, 16);
        const SearchResult full = Search(b, 16, SelectiveSettings(), &fullNodes);
        const SearchResult cut = Search(b, 16, SelectiveSettings{0, 2.0}, &cutNodes);
        TranspositionTable table;
        table.Allocate(14);
        EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
        const int score = solver.Solve(b).score;
        // The full search to the end is exact: the win bonus and the discs.
        const int bonus = score > 0 ? kWinScore : score < 0 ? -kWinScore : 0;
        EXPECT_EQ(full.score, score * kDiscValue + bonus) << i;
        exact += cut.score == full.score;
        near += std::abs(cut.score - full.score) <= 4 * kDiscValue;
    }
    EXPECT_GE(exact, positions / 2);
    EXPECT_GE(near, positions * 3 / 4);
    EXPECT_LT(cutNodes, fullNodes);
}

TEST(ProbCut, AClearlyBestMoveIsOneThatBeatsEveryOtherByTheMargin) {
    TranspositionTable table;
    table.Allocate(12);
    MidgameSearch search(&table, Evaluator(BuiltinPatternWeights()));
    int move = kPass;
    // The four first moves are mirror images of each other: none is clear.
    const Bitboard start{Bit(35) | Bit(28), Bit(27) | Bit(36)};
    EXPECT_FALSE(search.ClearlyBest(start, 4, 1, &move));
    EXPECT_NE(Flips(move, start.player, start.opponent), 0u);
    // Whatever is clearly best by some margin is so by any smaller one.
    std::mt19937 rng(6);
    int clear = 0;
    for (int i = 0; i < 20; ++i) {
        const Bitboard b = RandomBitboard(&rng, 20 + i);
        const bool wide = search.ClearlyBest(b, 4, 400, &move);
        const int wideMove = move;
        const bool narrow = search.ClearlyBest(b, 4, 100, &move);
        EXPECT_TRUE(!wide || narrow) << i;
        if (wide) {
            EXPECT_EQ(move, wideMove);
            ++clear;
        }
    }
    // Random positions often have one such move (a corner, a wipe-out).
    EXPECT_GT(clear, 0);
}

}  // namespace
