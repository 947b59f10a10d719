/*
 * Checks RunBook from outside: each test runs it on a temporary book file and looks at the status
 * and at the file it leaves. The fixture supplies small rules, which a test may change before its
 * run. The two runs that succeed are loaded again and checked entry by entry, as a tree of
 * interior positions and leaves; the third starts from a file that is no book.
 */
#include "tools/book/book_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ai/search/opening_book.h"
#include "tools/book/book_file.h"
#include "tools/book/book_leaf.h"
#include "tools/book/book_tree.h"
#include "tools/common/tool_status.h"

namespace {

class BookRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the file name, so tests of this fixture running side by side
        // do not share a book.
        path_ = (std::filesystem::temp_directory_path() /
                 ("sorvelt_book_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  ".bin"))
                    .string();
        // An aborted earlier run may have left its file, which RunBook would then meet.
        std::remove(path_.c_str());
        o_.book = path_;
        o_.growth = GrowthRules{4, 100, 400};
        o_.leaf = LeafRules{2, 0};
        o_.threads = 2;
        o_.chunk = 5;
    }
    void TearDown() override { std::remove(path_.c_str()); }

    OpeningBook Load() {
        OpeningBook book;
        std::string error;
        // A non-void function cannot use ASSERT_TRUE, so after a failed load the test goes on with
        // whatever `book` holds.
        EXPECT_TRUE(LoadBookFile(path_, &book, &error)) << error;
        return book;
    }

    std::string path_;
    BookOptions o_;
};

// The side to move holds bits 28 and 35, the other side bits 27 and 36.
const Bitboard kStart{0x0000000810000000ull, 0x0000001008000000ull};

TEST_F(BookRun, EveryInteriorValueIsTheBestOfItsChildrenAndEveryLeafAFreshSearchs) {
    ASSERT_EQ(RunBook(o_, false), kToolDone);
    const OpeningBook book = Load();
    ASSERT_GT(book.Size(), 10u);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(12));
    size_t interior = 0;
    int deepest = 0;
    for (size_t i = 0; i < book.Size(); ++i) {
        const BookEntry& e = book.Entry(i);
        ASSERT_TRUE(e.Valued());
        // Each move adds one disc to the four of the start, so 8 discs mean 4 moves; a pass would
        // add none.
        deepest = std::max(deepest, PopCount(e.board.player | e.board.opponent) - 4);
        if ((e.flags & kBookInterior) == 0) {
            // Searches the leaf again under the same rules; the stored value has to come out the
            // same, although the run used two threads.
            const BookEntry fresh = ValueLeaf(e.board, o_.leaf, &table);
            EXPECT_EQ(e.value, fresh.value);
            EXPECT_EQ(e.depth, 2);
            continue;
        }
        ++interior;
        int best = -100000;
        for (const Bitboard& c : Children(e.board)) {
            BookEntry child;
            ASSERT_TRUE(book.Find(c, &child)) << "an interior position lacks a child";
            // A child's value is seen from the other side, hence the sign: children of 30 and -20
            // count as -30 and 20, and the parent must hold 20.
            best = std::max(best, -int{child.value});
        }
        EXPECT_EQ(e.value, best);
    }
    EXPECT_GT(interior, 2u);
    EXPECT_EQ(deepest, 4);
    BookEntry root;
    ASSERT_TRUE(book.Find(kStart, &root));
    EXPECT_NE(root.flags & kBookInterior, 0);
}

TEST_F(BookRun, AGamesLineIsAddedWithItsMovesAndValuedAlone) {
    const std::string game = path_ + ".txt";
    FILE* f = std::fopen(game.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("f5d6c3d3c4f4\n", f);
    std::fclose(f);
    o_.add = game;
    // Leaves room beyond the six moves of the game, so that the check of the last position shows
    // that the book stopped by itself.
    o_.growth.plies = 16;
    const int status = RunBook(o_, false);
    // Removed before the assertion, which would leave the test on failure and the file behind.
    std::remove(game.c_str());
    ASSERT_EQ(status, kToolDone);
    const OpeningBook book = Load();
    Bitboard b = kStart;
    // Column and row count from 0, so f5 is SquareAt(5, 4).
    const int line[] = {SquareAt(5, 4), SquareAt(3, 5), SquareAt(2, 2),
                        SquareAt(3, 2), SquareAt(2, 3), SquareAt(5, 3)};
    for (int square : line) {
        BookEntry e;
        ASSERT_TRUE(book.Find(b, &e));
        EXPECT_NE(e.flags & kBookInterior, 0);
        BookMove moves[kMaxMoves];
        // The book must offer a move for every legal one, not just for the one the game played.
        EXPECT_EQ(book.Moves(b, moves), PopCount(LegalMoves(b.player, b.opponent)));
        b = Play(b, square, Flips(square, b.player, b.opponent));
    }
    BookEntry last;
    ASSERT_TRUE(book.Find(b, &last));
    EXPECT_EQ(last.flags & kBookInterior, 0) << "the book grew past the game";
}

TEST_F(BookRun, ADamagedBookIsRefusedAndKept) {
    FILE* f = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("SVBK and then nothing a book holds", f);
    std::fclose(f);
    EXPECT_EQ(RunBook(o_, false), kToolUsage);
    // The text written above has 34 bytes, so a book written over it would most likely show in the
    // size.
    EXPECT_EQ(std::filesystem::file_size(path_), 34u);
}

}  // namespace
