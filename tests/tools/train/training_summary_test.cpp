/*
 * Gives TrainingSummary a flag for the stages and the figures of the test set, and compares the
 * whole sentence it returns.
 */
#include "tools/train/training_summary.h"

#include <gtest/gtest.h>

namespace {

// The words follow the figures as printed: the stages against an evaluation
// of 0, the test set's new error against the built-in one, in hundredths.
TEST(TrainingSummary, SaysWhatTheTablesShow) {
    // The errors are compared as printed: 8.611 and 8.609 both round to 8.61 and count as the
    // same, though the second is smaller. Without test positions no error is mentioned, even if
    // the flag for the built-in weights is set.
    const struct {
        bool stagesFell;
        // In order: the number of test positions, whether there is a built-in error to compare
        // with, that error, and the new weights' error.
        TestErrors test;
        const char* words;
    } table[] = {
        {true,
         {30, true, 9.03, 16.18},
         "the held-back error fell in every stage, from an evaluation of 0's; on the test set "
         "the new weights' error is 16.18, ABOVE the built-in weights' 9.03"},
        {true,
         {500, true, 8.61, 7.31},
         "the held-back error fell in every stage, from an evaluation of 0's; on the test set "
         "the new weights' error is 7.31, below the built-in weights' 8.61"},
        {false,
         {500, true, 8.611, 8.609},
         "the held-back error did NOT fall in every stage, from an evaluation of 0's; on the "
         "test set the new weights' error is 8.61, the same as the built-in weights' 8.61"},
        {true,
         {10, false, 0, 5.5},
         "the held-back error fell in every stage, from an evaluation of 0's; on the test set "
         "the new weights' error is 5.50"},
        {true,
         {0, true, 0, 0},
         "the held-back error fell in every stage, from an evaluation of 0's; no test positions"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(TrainingSummary(row.stagesFell, row.test), row.words);
    }
}

}  // namespace
