// The engine under scarce memory: every refused allocation is reported and
// leaves the objects exactly as they were.
#include <gtest/gtest.h>

#include <string>

#include "engine/board.h"
#include "engine/move_history.h"
#include "engine/move_record.h"
#include "tests/support/alloc_sweep.h"
#include "tests/support/board_text.h"
#include "tests/support/failing_alloc.h"
#include "tests/support/openings.h"

namespace {

using failing_alloc::Sweep;

// One board serves the whole sweep, so a move half applied in one run would also upset the runs
// after it. Seven discs turned make 1 + 2 * 7 = 15 allocations, each refused once.
TEST(EngineAlloc, ApplyMoveFailsWholeAtEveryAllocation) {
    Board board;
    LoadBoard(&board, openings::kSevenFlips);
    const std::string before = BoardText(&board);
    const Position a1 = Sq("a1");
    const uint64_t clean = Sweep([&](uint64_t n) {
        failing_alloc::FailAt(n);
        MoveRecord* record = board.ApplyMove(&a1, BLACK);
        if (!failing_alloc::Failed()) {
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->flips.Count(), 7u);
            // The record belongs to the caller once ApplyMove has returned it.
            delete record;
            return;
        }
        EXPECT_EQ(record, nullptr) << "allocation " << n;
        EXPECT_EQ(BoardText(&board), before) << "allocation " << n;
    });
    // One record, and an entry and a node per flip.
    EXPECT_EQ(clean, 1u + 2u * 7u);
}

// x runs from 0 to 7, so {8, 0} lies just past h1. d3 is a legal opening move for Black, so in the
// last case only the colour EMPTY is at fault.
TEST(EngineAlloc, RefusedMovesAllocateNothing) {
    Board board;
    // Off the board, taken, bracketing nothing, and no colour.
    const struct {
        Position pos;
        Disc disc;
    } cases[] = {{{8, 0}, BLACK}, {Sq("d4"), BLACK}, {Sq("a1"), BLACK}, {Sq("d3"), EMPTY}};
    for (const auto& c : cases) {
        failing_alloc::Scope scope(1, true);
        EXPECT_EQ(board.ApplyMove(&c.pos, c.disc), nullptr) << ::testing::PrintToString(c.pos);
        EXPECT_EQ(failing_alloc::Count(), 0u) << ::testing::PrintToString(c.pos);
    }
    EXPECT_EQ(BoardText(&board), openings::kStart);
}

TEST(EngineAlloc, ListLegalMovesWritesNothingWhenItCannotHandOutTheArray) {
    Board board;
    const uint64_t clean = Sweep([&](uint64_t n) {
        failing_alloc::FailAt(n);
        // A list holds at most 64 squares, so 99 can only be the value set here and shows that a
        // refused call wrote nothing.
        uint32_t count = 99;
        Position* moves = nullptr;
        const bool ok = board.ListLegalMoves(BLACK, &count, &moves);
        if (!failing_alloc::Failed()) {
            ASSERT_TRUE(ok);
            EXPECT_EQ(count, 4u);
            delete[] moves;
            return;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(count, 99u);
        EXPECT_EQ(moves, nullptr);
    });
    // The squares wait on the stack: the array is the only allocation.
    EXPECT_EQ(clean, 1u);
    // The count alone needs no memory.
    failing_alloc::Scope scope(1, true);
    EXPECT_TRUE(board.HasLegalMove(BLACK));
}

TEST(EngineAlloc, RefusedPushKeepsTheRedoBranch) {
    MoveHistory history;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(history.Push(new MoveRecord(i % 2 ? WHITE : BLACK)));
    }
    history.UndoStep();
    history.UndoStep();
    // Made before the scope, so that the refused allocation falls inside Push. After the refusal
    // the record still belongs to the test, which hands the same pointer over again below.
    MoveRecord* fresh = new MoveRecord(WHITE);
    {
        failing_alloc::Scope scope(1);
        EXPECT_FALSE(history.Push(fresh));
    }
    EXPECT_EQ(history.GetCount(), 3u);
    EXPECT_EQ(history.undoneCount, 2u);
    EXPECT_TRUE(history.CanRedo());
    ASSERT_TRUE(history.Push(fresh));
    // Three moves less the two undone plus the new one: 3 - 2 + 1 = 2.
    EXPECT_EQ(history.GetCount(), 2u);
    EXPECT_FALSE(history.CanRedo());
}

TEST(EngineAlloc, GetFlipsReportsTheCountWithANullArray) {
    Board board;
    MoveHistory history;
    const Position c4{2, 3};
    history.Push(board.ApplyMove(&c4, BLACK));
    int32_t count = 0;
    // Any non-null address will do: the pointer must be seen to turn null and is not read through.
    Position* flips = reinterpret_cast<Position*>(&count);
    failing_alloc::Scope scope(1);
    // The call succeeds with the count alone, so a caller has to test the array before reading it.
    // Black's c4 turns the single disc on d4.
    EXPECT_TRUE(history.GetFlips(&count, &flips, 0));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(flips, nullptr);
}

}  // namespace
