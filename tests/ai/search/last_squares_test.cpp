#include "ai/search/last_squares.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/ai/search/random_position.h"
#include "tools/solve/plain_solver.h"

namespace {

int Solve(const Bitboard& b, int alpha, int beta) {
    uint64_t nodes = 0;
    const int v =
        SolveLastSquares(b, alpha, beta, PopCount(Empties(b)), OddRegions(Empties(b)), &nodes);
    EXPECT_GT(nodes, 0u);
    return v;
}

// Each count of empty squares has a solver of its own: all of them against
// plain alpha-beta, from either side (so that the side to move may have to
// pass), inside and outside the window.
TEST(LastSquares, AgreeWithPlainAlphaBetaForEachCountOfEmptySquares) {
    std::mt19937 rng(11);
    for (int empties = 1; empties <= kLastSquaresEmpties; ++empties) {
        for (int round = 0; round < 60; ++round) {
            const Bitboard mover = RandomBitboard(&rng, empties);
            for (const Bitboard& b : {mover, Passed(mover)}) {
                uint64_t nodes = 0;
                const int exact = PlainSolve(b, &nodes);
                ASSERT_EQ(Solve(b, -64, 64), exact)
                    << empties << ": " << b.player << " " << b.opponent;
                EXPECT_EQ(Solve(b, exact - 1, exact + 1), exact);
                EXPECT_LE(Solve(b, exact + 1, exact + 3), exact + 1);
                EXPECT_GE(Solve(b, exact - 3, exact - 1), exact - 1);
                const int fail = Solve(b, exact, exact + 1);
                EXPECT_LE(fail, exact);
                EXPECT_GE(fail, exact);  // a bound at alpha itself is the score
            }
        }
    }
}

TEST(LastSquares, OddRegionsAreTheQuartersWithAnOddCount) {
    // a1 alone in its quarter; e1 and f1 share theirs; a5, b5 and c5 in the third.
    const uint64_t empties = Bit(SquareAt(0, 0)) | Bit(SquareAt(4, 0)) | Bit(SquareAt(5, 0)) |
                             Bit(SquareAt(0, 4)) | Bit(SquareAt(1, 4)) | Bit(SquareAt(2, 4));
    EXPECT_EQ(OddRegions(empties), kQuadrants[0] | kQuadrants[2]);
    EXPECT_EQ(OddRegions(0), 0u);
}

}  // namespace
