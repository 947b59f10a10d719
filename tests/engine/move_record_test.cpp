/*
 * Checks that a move applied to a Board can be taken back exactly from its MoveRecord. ApplyMove
 * returns null for a refusal, or a new record with the colour, the square and the discs turned,
 * which the caller deletes. RevertMove restores the board from that record and refuses when the
 * placed disc is no longer there. Moves are reverted newest first, as the whole-game test does,
 * because a record describes the board just after its own move.
 */
#include "engine/move_record.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "tests/support/board_text.h"
#include "tests/support/openings.h"

namespace {

// Keeps the recorded order, so comparing names checks the order of the flips as well as the
// squares.
std::vector<std::string> FlipNames(const MoveRecord& record) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < record.flips.Count(); ++i) {
        names.push_back(SquareName(*record.GetFlipAt(static_cast<int32_t>(i))));
    }
    return names;
}

// A record starts with no flips, owns those it is given (deleting a record
// frees them) and hands them out in order, within bounds only.
TEST(MoveRecord, GetFlipAtBounds) {
    MoveRecord record(BLACK);
    EXPECT_EQ(record.flips.Count(), 0u);
    EXPECT_EQ(record.GetFlipAt(0), nullptr);
    EXPECT_TRUE(record.flips.OwnsEntries());
    const Position a{1, 2};
    const Position b{3, 4};
    ASSERT_TRUE(record.AddFlip(&a));
    ASSERT_TRUE(record.AddFlip(&b));
    EXPECT_EQ(record.GetFlipAt(-1), nullptr);
    EXPECT_EQ(record.GetFlipAt(2), nullptr);
    EXPECT_EQ(record.GetFlipAt(INT32_MIN), nullptr);
    ASSERT_NE(record.GetFlipAt(0), nullptr);
    EXPECT_EQ(SquareName(*record.GetFlipAt(0)), "b3");
    EXPECT_EQ(SquareName(*record.GetFlipAt(1)), "d5");
}

// Black gains the new disc and the turned d4, 2 + 1 + 1 = 4, and white is left with 2 - 1 = 1.
TEST(ApplyMove, OpeningMoveTurnsOneDisc) {
    Board board;
    const Position c4 = Sq("c4");
    MoveRecord* record = board.ApplyMove(&c4, BLACK);
    ASSERT_NE(record, nullptr);
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    EXPECT_EQ(black, 4);
    EXPECT_EQ(white, 1);
    EXPECT_EQ(record->disc, BLACK);
    EXPECT_FALSE(record->isPass);
    EXPECT_EQ(SquareName(record->position), "c4");
    EXPECT_EQ(FlipNames(*record), std::vector<std::string>{"d4"});
    EXPECT_TRUE(board.RevertMove(record));
    EXPECT_EQ(BoardText(&board), openings::kStart);
    delete record;
}

// The rays come in the order right, down-right, down, and on a ray the disc next to the closing
// one comes first: e1 closes the row, so d1, c1, b1.
TEST(ApplyMove, RecordsFlipsDirectionByDirectionFromTheFarEnd) {
    Board board;
    LoadBoard(&board, openings::kSevenFlips);
    const Position a1 = Sq("a1");
    MoveRecord* record = board.ApplyMove(&a1, BLACK);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(FlipNames(*record),
              (std::vector<std::string>{"d1", "c1", "b1", "c3", "b2", "a3", "a2"}));
    EXPECT_EQ(BoardText(&board),
              "xxxxx...\n"
              "xx......\n"
              "x.x.....\n"
              "x..x....\n"
              "........\n........\n........\n........\n");
    delete record;
}

// From a1 the white b1 is closed by c1. The walk ends there, so d1 stays white although e1 stands
// beyond it.
TEST(ApplyMove, OnlyTheNearestBracketingDiscCounts) {
    Board board;
    const char* const rows[kBoardSize] = {".oxox...", "........", "........", "........",
                                          "........", "........", "........", "........"};
    SetBoard(&board, rows);
    const Position a1 = Sq("a1");
    MoveRecord* record = board.ApplyMove(&a1, BLACK);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(FlipNames(*record), std::vector<std::string>{"b1"});
    EXPECT_EQ(BoardText(&board).substr(0, 8), "xxxox...");
    delete record;
}

TEST(ApplyMove, RefusalsChangeNothing) {
    const struct {
        Position pos;
        Disc disc;
    } refused[] = {
        {{3, 3}, BLACK},   // d4 is occupied
        {{25, 0}, BLACK},  // off the board
        {{0, -1}, WHITE},  // off the board
        {{0, 0}, BLACK},   // a1 brackets nothing
        {{5, 3}, BLACK},   // f4 brackets nothing for black
        {{2, 3}, EMPTY},   // no colour
        {{2, 3}, static_cast<Disc>(3)},
    };
    for (const auto& c : refused) {
        Board board;
        EXPECT_EQ(board.ApplyMove(&c.pos, c.disc), nullptr) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(BoardText(&board), openings::kStart);
    }
}

// A pass is recorded as the game records one: a new record of the colour,
// which is a move on a1 with no flips until it is marked a pass.
TEST(RevertMove, PassRecordIsNeverRefused) {
    Board board;
    const char* const rows[kBoardSize] = {"xo......", "........", "........", "........",
                                          "........", "........", "........", "........"};
    SetBoard(&board, rows);
    MoveRecord pass(WHITE);
    EXPECT_EQ(pass.disc, WHITE);
    EXPECT_FALSE(pass.isPass);
    EXPECT_EQ(pass.position.x, 0);
    EXPECT_EQ(pass.position.y, 0);
    EXPECT_EQ(pass.flips.Count(), 0u);
    // The record still has the default square a1, where black stands, while its own colour is
    // white. Taken for a move it would fail the placed-square check, so RevertMove has to go by
    // isPass first.
    pass.isPass = true;
    EXPECT_TRUE(board.RevertMove(&pass));
    EXPECT_EQ(BoardText(&board).substr(0, 9), "xo......\n");
}

// The placed square must still hold the record's colour. That has to be settled before any disc is
// turned back, since after a refusal even the flipped d4 must be as it was.
TEST(RevertMove, RefusesWhenThePlacedSquareChanged) {
    for (const Disc now : {WHITE, EMPTY}) {
        Board board;
        const Position c4 = Sq("c4");
        MoveRecord* record = board.ApplyMove(&c4, BLACK);
        ASSERT_NE(record, nullptr);
        board.cells[Board::Index(2, 3)] = now;
        const std::string before = BoardText(&board);
        EXPECT_FALSE(board.RevertMove(record));
        EXPECT_EQ(BoardText(&board), before);
        delete record;
    }
}

// Plays a whole game with seeded random choices, takes every move back
// newest first, then replays the records oldest first.
TEST(ApplyMove, WholeGameRevertsAndReplaysExactly) {
    // std::mt19937 gives the same numbers for a seed on every platform, so a failing seed can be
    // played again.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        Board board;
        const std::string start = openings::kStart;
        std::vector<MoveRecord*> records;
        std::vector<std::string> boards;
        Disc disc = BLACK;
        while (board.HasLegalMove(BLACK) || board.HasLegalMove(WHITE)) {
            uint32_t count = 0;
            Position* moves = nullptr;
            ASSERT_TRUE(board.ListLegalMoves(disc, &count, &moves));
            // A colour without moves passes: nothing is recorded and the turn goes over, so two
            // records in a row can have the same colour.
            if (count > 0) {
                MoveRecord* record = board.ApplyMove(&moves[rng() % count], disc);
                ASSERT_NE(record, nullptr);
                EXPECT_GT(record->flips.Count(), 0u);
                records.push_back(record);
                boards.push_back(BoardText(&board));
            }
            delete[] moves;
            disc = Opponent(disc);
        }
        // boards[i] is the board after move i, so it is compared before that move is reverted. The
        // test i-- > 0 lets an unsigned index run down to 0 without wrapping.
        for (size_t i = records.size(); i-- > 0;) {
            EXPECT_EQ(BoardText(&board), boards[i]);
            ASSERT_TRUE(board.RevertMove(records[i]));
        }
        EXPECT_EQ(BoardText(&board), start) << "seed " << seed;
        for (size_t i = 0; i < records.size(); ++i) {
            // The colour comes from the record, not from alternating turns, so the unrecorded
            // passes need no handling here.
            MoveRecord* again = board.ApplyMove(&records[i]->position, records[i]->disc);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(FlipNames(*again), FlipNames(*records[i]));
            EXPECT_EQ(BoardText(&board), boards[i]);
            delete again;
            delete records[i];
        }
    }
}

}  // namespace
