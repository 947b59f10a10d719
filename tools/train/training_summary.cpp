#include "tools/train/training_summary.h"

#include <cmath>
#include <cstdio>

namespace {

// As the table prints it, so that the words compare the figures shown.
std::string Shown(double error) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", error);
    return text;
}

}  // namespace

std::string TrainingSummary(bool everyStageFell, const TestErrors& test) {
    std::string text = everyStageFell
                           ? "the held-back error fell in every stage, from an evaluation of 0's"
                           : "the held-back error did NOT fall in every stage, from an "
                             "evaluation of 0's";
    if (test.positions == 0) {
        return text + "; no test positions";
    }
    text += "; on the test set the new weights' error is " + Shown(test.fitted);
    if (!test.haveBuiltin) {
        return text;
    }
    // Compared in hundredths, as printed: a difference the table does not
    // show is none.
    const double fitted = std::round(test.fitted * 100);
    const double builtin = std::round(test.builtin * 100);
    const char* against = fitted < builtin    ? ", below"
                          : fitted == builtin ? ", the same as"
                                              : ", ABOVE";
    return text + against + " the built-in weights' " + Shown(test.builtin);
}
