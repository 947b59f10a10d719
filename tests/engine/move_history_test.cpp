/*
 * Checks how MoveHistory holds applied and undone records in one sequence and which of them a
 * lookup reaches. The tests push numbered records from Mk and read them back through At, so that
 * small numbers tell which record an index found. An undone record is hidden from lookups but
 * still counted until a push or a clear drops it. Pushed records are left to the history; no test
 * deletes one.
 */
#include "engine/move_history.h"

#include <gtest/gtest.h>

namespace {

// Records are told apart by their square: Mk(n) stands at {n, n}.
MoveRecord* Mk(int n, Disc disc = BLACK) {
    // Tests that read through At number their records from 1, because At returns 0 for a failed
    // lookup.
    MoveRecord* record = new MoveRecord(disc);
    record->position = Position{n, n};
    return record;
}

// The number of the record at index, or 0 when the lookup fails.
int At(MoveHistory& history, int32_t index) {
    Position pos{-1, -1};
    Disc disc = EMPTY;
    bool isPass = true;
    return history.GetMove(&pos, &disc, &isPass, index) ? pos.x : 0;
}

class FiveRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        // Odd records are black and even ones white; record 5 is the newest.
        for (int n = 1; n <= 5; ++n) {
            ASSERT_TRUE(history.Push(Mk(n, n % 2 ? BLACK : WHITE)));
        }
    }
    MoveHistory history;
};

TEST(MoveHistory, EmptyHistoryRefusesEverything) {
    MoveHistory history;
    for (int32_t index : {0, 1, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(At(history, index), 0);
        int32_t count = -5;
        EXPECT_FALSE(history.GetFlips(&count, nullptr, index));
        EXPECT_EQ(count, -5);
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.GetCount(), 0u);
    EXPECT_EQ(history.UndoStep(), nullptr);
    EXPECT_EQ(history.RedoStep(), nullptr);
    EXPECT_FALSE(history.Push(nullptr));
}

// Three records stay applied, so 0 to 2 count from the oldest and -1 to -3 from the newest: -2 is
// record 2. Record 4 is still held, yet index 3 does not reach it.
TEST_F(FiveRecords, IndexRuleWithTwoUndone) {
    ASSERT_EQ(history.UndoStep()->position.x, 5);
    ASSERT_EQ(history.UndoStep()->position.x, 4);
    const struct {
        int32_t index;
        int record;
    } table[] = {{0, 1},  {1, 2},  {2, 3}, {3, 0},         {-1, 3},       {-2, 2},
                 {-3, 1}, {-4, 0}, {5, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(At(history, row.index), row.record) << "index " << row.index;
    }
    EXPECT_EQ(history.GetCount(), 5u);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
}

// Redo returns the very object that undo returned, so a caller must not delete what UndoStep hands
// out.
TEST_F(FiveRecords, UndoAndRedoAreInverse) {
    EXPECT_EQ(At(history, -1), 5);
    EXPECT_EQ(At(history, 4), 5);
    EXPECT_EQ(At(history, 5), 0);
    MoveRecord* undone = history.UndoStep();
    EXPECT_EQ(At(history, -1), 4);
    EXPECT_EQ(history.RedoStep(), undone);
    EXPECT_EQ(At(history, -1), 5);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.RedoStep(), nullptr);
}

TEST_F(FiveRecords, UndoingEverythingKeepsTheCount) {
    for (int n = 5; n >= 1; --n) {
        ASSERT_EQ(history.UndoStep()->position.x, n);
    }
    EXPECT_EQ(history.UndoStep(), nullptr);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.GetCount(), 5u);
    EXPECT_EQ(At(history, 0), 0);
    EXPECT_EQ(At(history, -1), 0);
}

// Two undone leaves 1, 2, 3; the push drops 4 and 5 and puts 6 at index 3, for a count of 4.
TEST_F(FiveRecords, PushDropsTheRedoBranch) {
    history.UndoStep();
    history.UndoStep();
    ASSERT_TRUE(history.Push(Mk(6)));
    EXPECT_EQ(history.GetCount(), 4u);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(At(history, -1), 6);
    EXPECT_EQ(At(history, 2), 3);
    EXPECT_EQ(At(history, 3), 6);
}

// The null check has to come before the undone records are dropped, or a refused push would lose
// the redo branch.
TEST_F(FiveRecords, NullPushKeepsTheUndoneRecords) {
    history.UndoStep();
    EXPECT_FALSE(history.Push(nullptr));
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(history.GetCount(), 5u);
}

// One record is undone first, so that Clear has undoneCount to reset as well as the records.
TEST_F(FiveRecords, ClearEmptiesTheHistory) {
    history.UndoStep();
    EXPECT_TRUE(history.Clear());
    EXPECT_EQ(history.GetCount(), 0u);
    EXPECT_EQ(history.undoneCount, 0u);
    EXPECT_FALSE(history.CanUndo());
}

// A pass has no square, so GetMove succeeds but leaves the caller's position at {6, 7}; look at
// isPass before using it. GetFlips refuses a pass outright.
TEST(MoveHistory, GetMoveOfAPassLeavesThePosition) {
    MoveHistory history;
    MoveRecord* pass = new MoveRecord(WHITE);
    pass->isPass = true;
    ASSERT_TRUE(history.Push(pass));
    Position pos{6, 7};
    Disc disc = EMPTY;
    bool isPass = false;
    ASSERT_TRUE(history.GetMove(&pos, &disc, &isPass, -1));
    EXPECT_TRUE(isPass);
    EXPECT_EQ(disc, WHITE);
    EXPECT_EQ(pos.x, 6);
    EXPECT_EQ(pos.y, 7);
    int32_t count = -3;
    Position* flips = nullptr;
    EXPECT_FALSE(history.GetFlips(&count, &flips, 0));
    EXPECT_EQ(count, -3);
    EXPECT_EQ(flips, nullptr);
}

// One null target refuses the whole call, and the other targets stay as they were.
TEST(MoveHistory, GetMoveNeedsEveryTarget) {
    MoveHistory history;
    history.Push(Mk(2));
    Position pos;
    Disc disc = EMPTY;
    bool isPass = true;
    EXPECT_FALSE(history.GetMove(nullptr, &disc, &isPass, 0));
    EXPECT_FALSE(history.GetMove(&pos, nullptr, &isPass, 0));
    EXPECT_FALSE(history.GetMove(&pos, &disc, nullptr, 0));
    EXPECT_EQ(disc, EMPTY);
    EXPECT_TRUE(isPass);
}

TEST(MoveHistory, GetFlipsCopiesInRecordingOrder) {
    MoveHistory history;
    MoveRecord* record = Mk(0);
    const Position a{1, 1};
    const Position b{2, 5};
    record->AddFlip(&a);
    record->AddFlip(&b);
    history.Push(record);
    int32_t count = 0;
    EXPECT_FALSE(history.GetFlips(nullptr, nullptr, 0));
    ASSERT_TRUE(history.GetFlips(&count, nullptr, 0));
    EXPECT_EQ(count, 2);
    Position* flips = nullptr;
    ASSERT_TRUE(history.GetFlips(&count, &flips, -1));
    ASSERT_NE(flips, nullptr);
    EXPECT_EQ(flips[0].y, 1);
    EXPECT_EQ(flips[1].y, 5);
    delete[] flips;
    // A record without flips hands out no array.
    history.Push(Mk(3));
    // The pointer is stale after delete[]; without this the null check below could see the old
    // address.
    flips = nullptr;
    ASSERT_TRUE(history.GetFlips(&count, &flips, -1));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(flips, nullptr);
}

}  // namespace
