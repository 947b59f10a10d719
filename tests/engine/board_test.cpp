/*
 * Checks the placement rules, the move lists and the refusals of Board by setting up positions
 * from text rows and asking what a colour may do there. Listing turns the array from
 * ListLegalMoves into square names, so expected moves read as text. Cells run column by column,
 * index x * 8 + y: e4 is {4, 3}, cell 35. Targets of refused calls start with odd values such as
 * 42 or 77, so that a stray write to them shows.
 */
#include "engine/board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/board_text.h"
#include "tests/support/openings.h"

namespace {

using openings::kStart;

std::vector<std::string> Listing(IBoard* board, Disc disc) {
    uint32_t count = 99;
    Position* moves = nullptr;
    EXPECT_TRUE(board->ListLegalMoves(disc, &count, &moves));
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        names.push_back(SquareName(moves[i]));
    }
    // The array belongs to the caller, who must free it even when it holds no moves.
    delete[] moves;
    return names;
}

TEST(Board, StartsInTheStartingPositionAndResetsToIt) {
    Board board;
    EXPECT_EQ(BoardText(&board), kStart);
    EXPECT_EQ(board.cells[27], WHITE);  // d4
    EXPECT_EQ(board.cells[35], BLACK);  // e4
    // Another position goes on the board first, since on a fresh board a Reset that did nothing
    // would pass.
    LoadBoard(&board, openings::kFullBoard);
    EXPECT_TRUE(board.Reset());
    EXPECT_EQ(BoardText(&board), kStart);
    int32_t black = -1;
    int32_t white = -1;
    ASSERT_TRUE(board.CountDiscs(&black, &white));
    EXPECT_EQ(black, 2);
    EXPECT_EQ(white, 2);
}

// The order is by cell index, x * 8 + y: for black c4 is 19, d3 26, e6 37 and f5 44.
TEST(Board, ListsTheStartingMovesInCellOrder) {
    Board board;
    EXPECT_EQ(Listing(&board, BLACK), (std::vector<std::string>{"c4", "d3", "e6", "f5"}));
    EXPECT_EQ(Listing(&board, WHITE), (std::vector<std::string>{"c5", "d6", "e3", "f4"}));
}

TEST(Board, PlacementRuleCases) {
    Board board;
    const struct {
        const char* square;
        Disc disc;
        bool legal;
    } start[] = {
        {"f4", BLACK, false},  // the neighbour e4 is black already
        {"f4", WHITE, true},
        {"d3", BLACK, true},
        {"d3", WHITE, false},
        {"d4", BLACK, false},  // occupied
        {"e4", WHITE, false},  // occupied
        {"d3", EMPTY, false},
        {"d3", static_cast<Disc>(3), false},
        {"d3", static_cast<Disc>(-1), false},
        {"a1", BLACK, false},
    };
    for (const auto& c : start) {
        const Position pos = Sq(c.square);
        EXPECT_EQ(board.CanPlace(&pos, c.disc), c.legal) << c.square << " for " << c.disc;
    }
    // The coordinates themselves must be tested, not just the index: {3, 8} gives 3 * 8 + 8 = 32,
    // which is the cell of e1.
    const Position offBoard[] = {{8, 0}, {0, -1}, {-1, 3}, {3, 8}, {INT32_MIN, 0}};
    for (const Position& pos : offBoard) {
        EXPECT_FALSE(board.CanPlace(&pos, BLACK));
    }
}

// Seven white discs run to the edge with no black one behind them, so black may not take a1.
TEST(Board, LineMustBeClosedByTheMover) {
    Board board;
    const char* const rows[kBoardSize] = {".ooooooo", "........", "........", "........",
                                          "........", "........", "........", "........"};
    SetBoard(&board, rows);
    const Position a1{0, 0};
    EXPECT_FALSE(board.CanPlace(&a1, BLACK));
    // A gap ends the line too.
    const char* const gap[kBoardSize] = {".oo.x...", "........", "........", "........",
                                         "........", "........", "........", "........"};
    SetBoard(&board, gap);
    EXPECT_FALSE(board.CanPlace(&a1, BLACK));
    // With d1 filled, the white run b1 to d1 ends at the black e1, and a1 becomes legal.
    board.cells[Board::Index(3, 0)] = WHITE;
    EXPECT_TRUE(board.CanPlace(&a1, BLACK));
}

TEST(Board, GetCellRefusesOffBoardAndNull) {
    Board board;
    const Position off[] = {{-1, 0}, {8, 0}, {0, -1}, {0, 8}};
    for (const Position& pos : off) {
        Disc cell = static_cast<Disc>(7);
        EXPECT_FALSE(board.GetCell(&pos, &cell));
        EXPECT_EQ(cell, 7);
    }
    const Position d4{3, 3};
    EXPECT_FALSE(board.GetCell(&d4, nullptr));
    Disc cell = EMPTY;
    EXPECT_TRUE(board.GetCell(&d4, &cell));
    EXPECT_EQ(cell, WHITE);
}

TEST(Board, CountDiscsNeedsBothTargets) {
    Board board;
    int32_t count = 42;
    EXPECT_FALSE(board.CountDiscs(&count, nullptr));
    EXPECT_FALSE(board.CountDiscs(nullptr, &count));
    EXPECT_EQ(count, 42);
}

// The count is required and the array optional: a null moves target asks for the number alone.
TEST(Board, ListLegalMovesArguments) {
    Board board;
    uint32_t count = 77;
    Position* moves = nullptr;
    EXPECT_FALSE(board.ListLegalMoves(BLACK, nullptr, &moves));
    EXPECT_FALSE(board.ListLegalMoves(EMPTY, &count, &moves));
    EXPECT_EQ(count, 77u);
    EXPECT_EQ(moves, nullptr);
    EXPECT_TRUE(board.ListLegalMoves(WHITE, &count, nullptr));
    EXPECT_EQ(count, 4u);
}

// Having no moves is a success, not a refusal: the count is 0 and the array is still non-null, to
// be freed as usual.
TEST(Board, ColourWithoutMovesGetsAnEmptyArray) {
    Board board;
    const char* const rows[kBoardSize] = {"xxx.....", "........", "........", "........",
                                          "........", "........", "........", "........"};
    SetBoard(&board, rows);
    uint32_t count = 5;
    Position* moves = nullptr;
    ASSERT_TRUE(board.ListLegalMoves(BLACK, &count, &moves));
    EXPECT_EQ(count, 0u);
    EXPECT_NE(moves, nullptr);
    delete[] moves;
    EXPECT_FALSE(board.HasLegalMove(BLACK));
    EXPECT_FALSE(board.HasLegalMove(WHITE));
}

TEST(Board, HasLegalMove) {
    Board board;
    EXPECT_TRUE(board.HasLegalMove(BLACK));
    EXPECT_TRUE(board.HasLegalMove(WHITE));
    EXPECT_FALSE(board.HasLegalMove(EMPTY));
    // Black has no disc here to close a line with, so no run of white can be bracketed.
    const char* const noBlack[kBoardSize] = {"........", "........", "..oo....", "...o....",
                                             "........", "........", "........", "........"};
    SetBoard(&board, noBlack);
    EXPECT_FALSE(board.HasLegalMove(BLACK));
}

TEST(Position, ComparesAndPrintsAsItsName) {
    EXPECT_EQ(Sq("d3"), (Position{3, 2}));
    EXPECT_NE(Sq("d3"), Sq("c4"));
    EXPECT_EQ(::testing::PrintToString(Sq("d3")), "d3");
    EXPECT_EQ(::testing::PrintToString(Position{8, -1}), "{8, -1}");
}

}  // namespace
