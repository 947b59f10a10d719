#ifndef SORVELT_TOOLS_TRAIN_TRAINING_SUMMARY_H
#define SORVELT_TOOLS_TRAIN_TRAINING_SUMMARY_H

#include <cstddef>
#include <string>

// The test set's root mean square errors in discs over all its positions,
// as the last row of its table prints them.
struct TestErrors {
    size_t positions = 0;
    bool haveBuiltin = false;  // whether the tool was built with weights
    double builtin = 0;
    double fitted = 0;
};

// The run's last words, true to both tables: whether the held-back error of
// every fitted stage fell below an evaluation of 0's (the stage table's
// "error before"), and how the new weights did on the test set against the
// built-in ones, by the figures that table prints.
std::string TrainingSummary(bool everyStageFell, const TestErrors& test);

#endif
