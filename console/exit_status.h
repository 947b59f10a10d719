#ifndef SORVELT_CONSOLE_EXIT_STATUS_H
#define SORVELT_CONSOLE_EXIT_STATUS_H

#include "console/messages.h"

// How a run ended; the value is what main returns.
enum ExitStatus : int {
    kFinished = 0,
    kCreateFailed = -1,
    kInterfaceFailed = -2,
    kAIInfoFailed = -3,
    kSetupFailed = -4,
    kStartFailed = -5,
    kBadState = -6,
    kHumanTurnFailed = -7,
    kAITurnFailed = -8,
    kEndOfInput = -9,
    kOutputFailed = -10,
    kReadFailed = -11,
};

// The last message of a run that ends with this failure, from the one table
// of failures; Msg::kCount for kFinished, which is no failure.
Msg FailureMessage(ExitStatus status);

#endif
