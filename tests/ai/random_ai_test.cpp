/*
 * Tests the random player by replaying the C library's generator: a test seeds it, works out the
 * expected draws, seeds it again with the same number and lets the player move. What rand() gives
 * afterwards tells how many draws the player made. ListedBoard supplies the legal squares and
 * records the questions. The generator is one state for the whole process, so the order of seeding
 * and drawing matters.
 */
#include "ai/random_ai.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>
#include "tests/support/board_text.h"

namespace {

// A board with a fixed list of legal squares that counts the questions.
class ListedBoard : public IBoard {
  public:
    // With handOutArray false the board reports its count but leaves the caller's pointer
    // untouched.
    explicit ListedBoard(std::vector<Position> legal, bool handOutArray = true)
        : legal_(std::move(legal)), handOutArray_(handOutArray) {}

    bool CountDiscs(int32_t*, int32_t*) const override { return false; }
    bool GetCell(const Position*, Disc*) const override { return false; }
    // The array is the caller's to delete[], even for an empty list, where it has length zero but
    // is not null.
    bool ListLegalMoves(Disc disc, uint32_t* count, Position** moves) const override {
        ++listings;
        lastDisc = disc;
        *count = static_cast<uint32_t>(legal_.size());
        if (moves != nullptr && handOutArray_) {
            *moves = new Position[legal_.size()];
            std::copy(legal_.begin(), legal_.end(), *moves);
        }
        return true;
    }
    bool HasLegalMove(Disc) const override { return !legal_.empty(); }
    bool CanPlace(const Position*, Disc) const override { return false; }

    // Counted by the const queries, which a test may watch.
    mutable int listings = 0;
    mutable Disc lastDisc = EMPTY;

  private:
    std::vector<Position> legal_;
    bool handOutArray_;
};

// What rand() gives next after srand(seed) and `skip` draws.
int NextRand(unsigned seed, int skip) {
    std::srand(seed);
    for (int i = 0; i < skip; ++i) {
        std::rand();
    }
    return std::rand();
}

// The rows sit on the boundaries of r * count / 32767, rounded down: for two squares 16383 gives
// 32766 / 32767 = 0 and 16384 gives 32768 / 32767 = 1. The top draw would give count itself and is
// held to count - 1.
TEST(RandomIndex, DrawTable) {
    const struct {
        int32_t r;
        uint32_t count;
        uint32_t index;
    } table[] = {{0, 1, 0},    {32767, 1, 0},   {16383, 2, 0},   {16384, 2, 1},
                 {0, 64, 0},   {32767, 64, 63}, {32766, 64, 63}, {511, 64, 0},
                 {512, 64, 1}, {10922, 3, 0},   {10923, 3, 1},   {32767, 3, 2}};
    for (const auto& row : table) {
        EXPECT_EQ(RandomIndex(row.r, row.count), row.index) << row.r << " of " << row.count;
    }
}

TEST(RandomIndex, EqualsTheIntegerQuotientForEveryDrawAndCount) {
    for (uint32_t count = 1; count <= 64; ++count) {
        for (int32_t r = 0; r < 32767; ++r) {
            ASSERT_EQ(RandomIndex(r, count), static_cast<uint32_t>(r) * count / 32767u);
        }
        ASSERT_EQ(RandomIndex(32767, count), count - 1);
    }
}

// 32768 draws cannot split evenly by three: 0 to 10922 give index 0, 10923 to 21844 give 1 and
// 21845 to 32767 give 2, so the shares are 10923, 10922 and 10923.
TEST(RandomIndex, SharesTheDrawsOutNearlyEqually) {
    std::vector<int> hits(3, 0);
    for (int32_t r = 0; r <= 32767; ++r) {
        ++hits[RandomIndex(r, 3)];
    }
    EXPECT_EQ(hits[0], hits[2]);
    EXPECT_EQ(hits[1], hits[0] - 1);
    EXPECT_EQ(hits[0] + hits[1] + hits[2], 32768);
}

// RAND_MAX differs between C libraries, so the range has to hold whatever rand() itself can
// return.
TEST(DrawRandom, StaysWithinFifteenBits) {
    std::srand(7);
    for (int i = 0; i < 100000; ++i) {
        const int32_t r = DrawRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(RandomAI, PlaysTheDrawnSquareWithOneDraw) {
    RandomAI ai;
    ListedBoard board({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    ai.board = &board;
    ai.disc = WHITE;
    std::srand(42);
    const int32_t r = DrawRandom();
    std::srand(42);
    Position pos;
    bool isPass = false;
    ai.GetMove(&pos, &isPass);
    EXPECT_FALSE(isPass);
    // Square n of the list is {n, n}, so index 2 must show up as {3, 3}.
    const int32_t picked = static_cast<int32_t>(RandomIndex(r, 4)) + 1;
    EXPECT_EQ(pos, (Position{picked, picked}));
    EXPECT_EQ(board.lastDisc, WHITE);
    // Taken before NextRand, which seeds the generator again. Matching the second value after seed
    // 42 means GetMove drew exactly once.
    const int next = std::rand();
    EXPECT_EQ(next, NextRand(42, 1));
}

TEST(RandomAI, PassesWithoutDrawingWhenNothingIsLegal) {
    RandomAI ai;
    ListedBoard board({});
    ai.board = &board;
    ai.disc = BLACK;
    std::srand(5);
    Position pos;
    bool isPass = false;
    ai.GetMove(&pos, &isPass);
    EXPECT_TRUE(isPass);
    EXPECT_EQ(pos, Position());
    const int next = std::rand();
    EXPECT_EQ(next, NextRand(5, 0));
}

TEST(RandomAI, NullTargetsAskNothingAndDrawNothing) {
    RandomAI ai;
    ListedBoard board({{1, 1}});
    ai.board = &board;
    ai.disc = BLACK;
    std::srand(9);
    Position pos;
    bool isPass = false;
    ai.GetMove(nullptr, &isPass);
    ai.GetMove(&pos, nullptr);
    EXPECT_EQ(board.listings, 0);
    const int next = std::rand();
    EXPECT_EQ(next, NextRand(9, 0));
}

// A count of two without an array is neither a move nor a pass. {6, 6} is not on the list, so a
// write would show.
TEST(RandomAI, WritesNothingWhenTheBoardHandsOutNoArray) {
    RandomAI ai;
    ListedBoard board({{1, 1}, {2, 2}}, false);
    ai.board = &board;
    ai.disc = BLACK;
    Position pos{6, 6};
    bool isPass = false;
    ai.GetMove(&pos, &isPass);
    EXPECT_FALSE(isPass);
    EXPECT_EQ(pos, (Position{6, 6}));
}

// The players take turns yet follow one precomputed list, which would fail if either kept a
// generator of its own.
TEST(RandomAI, TwoPlayersShareOneSequence) {
    RandomAI first;
    RandomAI second;
    ListedBoard board({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
    first.board = &board;
    second.board = &board;
    std::srand(1234);
    std::vector<int32_t> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(static_cast<int32_t>(RandomIndex(DrawRandom(), 8)));
    }
    std::srand(1234);
    for (int i = 0; i < 6; ++i) {
        Position pos;
        bool isPass = false;
        (i % 2 ? second : first).GetMove(&pos, &isPass);
        EXPECT_EQ(pos, (Position{expected[i], 0})) << "move " << i;
    }
}

TEST(CreateRandomAI, MakesDistinctPlayers) {
    AIPlayer* a = CreateRandomAI();
    AIPlayer* b = CreateRandomAI();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(dynamic_cast<RandomAI*>(a), nullptr);
    delete a;
    delete b;
}

}  // namespace
