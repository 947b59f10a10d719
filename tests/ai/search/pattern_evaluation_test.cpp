/*
 * Checks PatternIndices against a slow, separate reading of the same board. Groups() lists the
 * squares of each pattern by coordinates; the first test reads them as base-3 digits, adds the
 * table's offset and expects the same index on random boards. Groups are compared by position, so
 * their order here, and the order of squares within each, must follow PatternIndices. The second
 * test looks at the built-in weights and the range of the scores they give.
 */
#include "ai/search/pattern_evaluation.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ai/search/pattern_weights.h"

namespace {

struct Square {
    int x;
    int y;
};

// A group as its squares in the order of its digits, and its table.
struct Group {
    // Groups that mirror one another share a table, so several carry the same offset.
    uint32_t offset;
    std::vector<Square> squares;
};

// The groups in the order PatternIndices writes them, square by square.
std::vector<Group> Groups() {
    std::vector<Group> groups;
    const Square corners[4] = {{0, 0}, {7, 0}, {0, 7}, {7, 7}};
    const auto along = [](Square from, int dx, int dy, int n) {
        std::vector<Square> line;
        for (int i = 0; i < n; ++i) {
            line.push_back({from.x + dx * i, from.y + dy * i});
        }
        return line;
    };
    // Edges of rank 1, rank 8, file a, file h, each with its two X-squares.
    const struct {
        Square from;
        int dx, dy;
        Square xs[2];
    } edges[4] = {{{0, 0}, 1, 0, {{1, 1}, {6, 1}}},
                  {{0, 7}, 1, 0, {{1, 6}, {6, 6}}},
                  {{0, 0}, 0, 1, {{1, 1}, {1, 6}}},
                  {{7, 0}, 0, 1, {{6, 1}, {6, 6}}}};
    for (const auto& e : edges) {
        Group g{kEdgeOffset, along(e.from, e.dx, e.dy, 8)};
        // Appended after the eight edge squares, the X-squares become digits 8 and 9, worth 6561
        // and 19683 a step.
        g.squares.push_back(e.xs[0]);
        g.squares.push_back(e.xs[1]);
        groups.push_back(g);
    }
    for (const Square& c : corners) {
        // The steps point from the corner into the board, so the corner is digit 0 in all four
        // groups and mirrored shapes give equal digits: from (7, 0) the squares run (7, 0), (6,
        // 0), (5, 0), (7, 1) and so on.
        const int dx = c.x == 0 ? 1 : -1;
        const int dy = c.y == 0 ? 1 : -1;
        Group g{kCorner3x3Offset, {}};
        for (int r = 0; r < 3; ++r) {
            for (int f = 0; f < 3; ++f) {
                g.squares.push_back({c.x + dx * f, c.y + dy * r});
            }
        }
        groups.push_back(g);
    }
    // Along the edge first, then along the file.
    for (bool across : {false, true}) {
        for (const Square& c : corners) {
            const int dx = c.x == 0 ? 1 : -1;
            const int dy = c.y == 0 ? 1 : -1;
            Group g{kCorner2x5Offset, {}};
            for (int r = 0; r < 2; ++r) {
                for (int f = 0; f < 5; ++f) {
                    g.squares.push_back(across ? Square{c.x + dx * r, c.y + dy * f}
                                               : Square{c.x + dx * f, c.y + dy * r});
                }
            }
            groups.push_back(g);
        }
    }
    // Lines equally far from the nearer edge share a table: i = 1 and i = 6 both take kRow2Offset.
    const uint32_t rows[6] = {kRow2Offset, kRow3Offset, kRow4Offset,
                              kRow4Offset, kRow3Offset, kRow2Offset};
    for (bool files : {false, true}) {
        for (int i = 1; i <= 6; ++i) {
            groups.push_back(
                {rows[i - 1], files ? along({i, 0}, 0, 1, 8) : along({0, i}, 1, 0, 8)});
        }
    }
    groups.push_back({kDiagonal8Offset, along({0, 0}, 1, 1, 8)});
    groups.push_back({kDiagonal8Offset, along({0, 7}, 1, -1, 8)});
    const uint32_t shorter[4] = {kDiagonal7Offset, kDiagonal6Offset, kDiagonal5Offset,
                                 kDiagonal4Offset};
    // k is the distance from the long diagonal: for k = 4 the first line has four squares, (0, 4)
    // to (3, 7). The four lines of one length share a table.
    for (int k = 1; k <= 4; ++k) {
        const int n = 8 - k;
        groups.push_back({shorter[k - 1], along({0, k}, 1, 1, n)});
        groups.push_back({shorter[k - 1], along({k, 0}, 1, 1, n)});
        groups.push_back({shorter[k - 1], along({0, 7 - k}, 1, -1, n)});
        groups.push_back({shorter[k - 1], along({k, 7}, 1, -1, n)});
    }
    return groups;
}

// One draw per square keeps the two sides disjoint; the board need not be reachable in a game.
Bitboard RandomBoard(std::mt19937* rng) {
    Bitboard b;
    for (int s = 0; s < 64; ++s) {
        const unsigned cell = (*rng)() % 3;
        b.player |= cell == 1 ? Bit(s) : 0;
        b.opponent |= cell == 2 ? Bit(s) : 0;
    }
    return b;
}

TEST(PatternEvaluation, IndicesAreTheGroupsReadSquareBySquare) {
    const std::vector<Group> groups = Groups();
    ASSERT_EQ(groups.size(), static_cast<size_t>(kPatternGroups));
    std::mt19937 rng(3);
    for (int round = 0; round < 2000; ++round) {
        const Bitboard b = RandomBoard(&rng);
        uint32_t indices[kPatternGroups];
        PatternIndices(b, indices);
        for (int g = 0; g < kPatternGroups; ++g) {
            uint32_t expected = groups[g].offset;
            uint32_t power = 1;
            for (const Square& s : groups[g].squares) {
                const int square = s.y * 8 + s.x;
                // The first square is the lowest digit: player's disc, opponent's disc, empty
                // gives 1 + 2 * 3 + 0 = 7 above the offset.
                expected += power * ((b.player & Bit(square))     ? 1
                                     : (b.opponent & Bit(square)) ? 2
                                                                  : 0);
                power *= 3;
            }
            ASSERT_EQ(indices[g], expected) << "group " << g << " round " << round;
        }
    }
}

TEST(PatternEvaluation, BuiltInWeightsAreUnpackedAndStayWithinADiscDifference) {
    const PatternWeights* w = BuiltinPatternWeights();
    ASSERT_NE(w, nullptr);
    int nonZero = 0;
    for (size_t i = 0; i < size_t{kPatternStages} * kPatternStageSize; ++i) {
        // Weights left all zero would pass the range check below, so some must be non-zero.
        nonZero += w->weights[i] != 0;
    }
    EXPECT_GT(nonZero, 0);
    std::mt19937 rng(8);
    for (int round = 0; round < 1000; ++round) {
        const int v = EvaluatePatterns(RandomBoard(&rng), *w);
        EXPECT_LE(v, 6400);
        EXPECT_GE(v, -6400);
    }
}

}  // namespace
