/*
 * Checks how a tree of opening positions is expanded, valued and grown. Expand makes a position
 * interior and adds its children as pending leaves, with one entry for all boards that symmetry
 * makes equal. SetLeaf then writes leaf values by hand, and BackUp carries them towards the root,
 * negating at each ply because a value is for the side to move. GrowRound chooses the leaves to
 * expand from the backed-up values, so BackUp comes before it.
 */
#include "tools/book/book_tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/book/book_growth.h"

namespace {

const Bitboard kStart{0x0000000810000000ull, 0x0000001008000000ull};

// Play gives the board as the side now to move sees it, so calls nest to follow a line.
Bitboard After(const Bitboard& b, int column, int row) {
    const int s = SquareAt(column, row);
    return Play(b, s, Flips(s, b.player, b.opponent));
}

// After f5: white's d6, f4 and f6, three positions apart under the
// symmetries.
const Bitboard kF5 = After(kStart, 5, 4);

// The children once each under the symmetries.
std::vector<Bitboard> UniqueChildren(const Bitboard& b) {
    std::vector<Bitboard> unique;
    for (const Bitboard& c : Children(b)) {
        const Bitboard key = CanonicalBoard(c);
        bool seen = false;
        for (const Bitboard& u : unique) {
            seen = seen || (u.player == key.player && u.opponent == key.opponent);
        }
        if (!seen) {
            unique.push_back(key);
        }
    }
    return unique;
}

void SetLeaf(BookTree* tree, const Bitboard& b, int value, int depth, uint8_t flags = 0) {
    // b must already be in the tree, put there by expanding its parent. The flags are overwritten
    // whole, so an interior mark would be lost.
    BookEntry* e = tree->Get(b);
    ASSERT_NE(e, nullptr);
    e->value = static_cast<int16_t>(value);
    e->depth = static_cast<uint8_t>(depth);
    e->flags = flags;
}

TEST(BookTree, TheChildrenOfTheStartAreOneUnderTheSymmetries) {
    BookTree tree;
    ASSERT_TRUE(tree.Expand(kStart));
    EXPECT_EQ(tree.Size(), 2u);
    EXPECT_EQ(tree.Pending().size(), 1u);
    ASSERT_TRUE(tree.Expand(kF5));
    EXPECT_EQ(tree.Size(), 5u);
    EXPECT_EQ(tree.Pending().size(), 3u);
}

TEST(BookTree, AFinishedGameIsNotExpanded) {
    BookTree tree;
    EXPECT_FALSE(tree.Expand(Bitboard{~0ull, 0}));
    EXPECT_EQ(tree.Size(), 0u);
}

// Two levels: f5, its three answers, and below f4 (the diagonal) the
// children of that answer, each a leaf of hand-set value.
TEST(BookTree, BackUpGivesEachInteriorPositionTheBestOfItsChildrensNegatedValues) {
    const Bitboard d6 = After(kF5, 3, 5), f4 = After(kF5, 5, 3), f6 = After(kF5, 5, 5);
    const struct {
        int d6, f6;    // leaves below f5
        int below[3];  // values of the first three children of f4; the rest -500
        int f4, f5;    // expected
    } cases[] = {
        {300, -150, {200, -100, 50}, 500, 150},     // f6's 150 beats f4's -500
        {-900, 100, {200, 600, -700}, 700, 900},    // d6 best
        {400, 400, {-800, -800, -800}, 800, -400},  // d6 and f6 tie
    };
    for (const auto& c : cases) {
        BookTree tree;
        ASSERT_TRUE(tree.Expand(kF5));
        ASSERT_TRUE(tree.Expand(f4));
        SetLeaf(&tree, d6, c.d6, 7);
        SetLeaf(&tree, f6, c.f6, 6, kBookExact);
        // f4's position is its own mirror image, so its children come in twins that share an
        // entry; setting both would let the second value overwrite the first.
        const std::vector<Bitboard> children = UniqueChildren(f4);
        // A fourth child must exist for the -500 to count: in the first case f4 gets max(-200,
        // 100, -50, 500) = 500.
        ASSERT_GT(children.size(), 3u);
        for (size_t i = 0; i < children.size(); ++i) {
            SetLeaf(&tree, children[i], i < 3 ? c.below[i] : -500, 5, kBookExact);
        }
        tree.BackUp();
        EXPECT_EQ(tree.Get(f4)->value, c.f4);
        EXPECT_EQ(tree.Get(f4)->depth, 6);
        EXPECT_EQ(tree.Get(f4)->flags, kBookInterior | kBookExact);
        EXPECT_EQ(tree.Get(kF5)->value, c.f5);
        // One more than the shallowest answer's 6, not the best one's depth: in the second case d6
        // is best with depth 7, yet f5 gets 7.
        EXPECT_EQ(tree.Get(kF5)->depth, 7);
        EXPECT_EQ(tree.Get(kF5)->flags, kBookInterior) << "d6 is not exact";
        EXPECT_TRUE(tree.Pending().empty());
    }
}

TEST(BookTree, AnInteriorPositionOfPendingChildrenStaysPendingAndTheOthersCountOnlyValuedOnes) {
    BookTree tree;
    ASSERT_TRUE(tree.Expand(kF5));
    tree.BackUp();
    EXPECT_FALSE(tree.Get(kF5)->Valued());
    SetLeaf(&tree, After(kF5, 3, 5), 250, 4);
    tree.BackUp();
    EXPECT_TRUE(tree.Get(kF5)->Valued());
    EXPECT_EQ(tree.Get(kF5)->value, -250);
    EXPECT_EQ(tree.Pending().size(), 2u);
}

// f5 interior, its answers valued for white: which of them a round
// expands, by the error of each against the best.
TEST(BookGrowth, ARoundExpandsTheLeavesWithinTheErrorOfTheBestAndTheLineError) {
    const Bitboard d6 = After(kF5, 3, 5), f4 = After(kF5, 5, 3), f6 = After(kF5, 5, 5);
    const struct {
        int d6, f4, f6;  // for white
        int error, lineError;
        bool expanded[3];  // d6, f4, f6
    } cases[] = {
        {100, 50, -300, 100, 400, {true, true, false}},
        {100, 0, -300, 100, 50, {true, false, false}},
        {100, 100, 100, 0, 0, {true, true, true}},
        {-100, 200, 150, 50, 400, {false, true, true}},
    };
    for (const auto& c : cases) {
        BookTree tree;
        ASSERT_TRUE(tree.Expand(kF5));
        // Stored for black, who moves next, so white's value is negated here and BackUp turns it
        // back.
        SetLeaf(&tree, d6, -c.d6, 3);
        SetLeaf(&tree, f4, -c.f4, 3);
        SetLeaf(&tree, f6, -c.f6, 3);
        tree.BackUp();
        // Both limits include their bound. In the second case f4 is 100 behind d6, within the
        // error of 100 but past the line error of 50, so it stays a leaf.
        const GrowthRules rules{2, c.error, c.lineError};
        const size_t expanded = GrowRound(rules, kF5, &tree);
        const Bitboard answers[3] = {d6, f4, f6};
        size_t want = 0;
        for (int i = 0; i < 3; ++i) {
            const bool interior = (tree.Get(answers[i])->flags & kBookInterior) != 0;
            EXPECT_EQ(interior, c.expanded[i]) << "answer " << i << ", error " << c.error;
            want += c.expanded[i] ? 1 : 0;
        }
        EXPECT_EQ(expanded, want);
    }
}

TEST(BookGrowth, NothingIsExpandedAtTheLastPly) {
    BookTree tree;
    ASSERT_TRUE(tree.Expand(kF5));
    for (const Bitboard& c : Children(kF5)) {
        SetLeaf(&tree, c, 0, 3);
    }
    tree.BackUp();
    // The answers lie one ply below f5, so a limit of 1 stops them and leaves the tree unchanged
    // for the next call.
    EXPECT_EQ(GrowRound(GrowthRules{1, 400, 400}, kF5, &tree), 0u);
    EXPECT_EQ(GrowRound(GrowthRules{2, 400, 400}, kF5, &tree), 3u);
}

TEST(BookGrowth, AGamesLineIsExpandedToThePlies) {
    const std::vector<Bitboard> line{kStart, kF5, After(kF5, 5, 5), After(After(kF5, 5, 5), 4, 5)};
    for (int plies : {1, 2, 3, 10}) {
        BookTree tree;
        EXPECT_EQ(AddLine(line, plies, &tree), static_cast<size_t>(std::min(plies, 3)));
        for (int i = 0; i < 4; ++i) {
            const BookEntry* e = tree.Get(line[static_cast<size_t>(i)]);
            // Expanding position i - 1 is what adds position i, so with one ply f5 is present, but
            // still a leaf.
            ASSERT_EQ(e != nullptr, i <= plies) << "ply " << i << " of " << plies;
            if (e != nullptr) {
                EXPECT_EQ((e->flags & kBookInterior) != 0, i < std::min(plies, 3));
            }
        }
    }
}

}  // namespace
