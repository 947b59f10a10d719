/*
 * Finds the closing message of a failed run by searching one table, and turns a miss into
 * Msg::kCount so that callers have no null to test.
 */
#include "console/failure_message.h"

namespace {

struct Failure {
    ExitStatus status;
    Msg message;
};

// Find compares the status itself, so the order of rows is free, but a status without a row gets
// Msg::kCount.
const Failure kFailures[] = {
    {kCreateFailed, Msg::kCreateFailed},       {kInterfaceFailed, Msg::kInterfaceFailed},
    {kAIInfoFailed, Msg::kAIInfoFailed},       {kSetupFailed, Msg::kSetupFailed},
    {kStartFailed, Msg::kStartFailed},         {kBadState, Msg::kBadState},
    {kHumanTurnFailed, Msg::kHumanTurnFailed}, {kAITurnFailed, Msg::kAITurnFailed},
    {kEndOfInput, Msg::kEndOfInput},           {kOutputFailed, Msg::kOutputFailed},
    {kReadFailed, Msg::kReadFailed},
};

const Failure* Find(ExitStatus status) {
    for (const Failure& failure : kFailures) {
        if (failure.status == status) {
            return &failure;
        }
    }
    return nullptr;
}

}  // namespace

Msg FailureMessage(ExitStatus status) {
    const Failure* failure = Find(status);
    return failure != nullptr ? failure->message : Msg::kCount;
}
