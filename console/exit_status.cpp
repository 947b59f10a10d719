/*
 * Looks an exit status up in one table to give its last message and to tell whether a stream
 * failed. A status without a row, such as kFinished, yields Msg::kCount and false.
 */
#include "console/exit_status.h"

namespace {

struct Failure {
    ExitStatus status;
    Msg message;
    // Set for a failed write or read; kEndOfInput has false, as running out of input is not a read
    // error.
    bool ofStream;
};

const Failure kFailures[] = {
    {kCreateFailed, Msg::kCreateFailed, false},
    {kInterfaceFailed, Msg::kInterfaceFailed, false},
    {kAIInfoFailed, Msg::kAIInfoFailed, false},
    {kSetupFailed, Msg::kSetupFailed, false},
    {kStartFailed, Msg::kStartFailed, false},
    {kBadState, Msg::kBadState, false},
    {kHumanTurnFailed, Msg::kHumanTurnFailed, false},
    {kAITurnFailed, Msg::kAITurnFailed, false},
    {kEndOfInput, Msg::kEndOfInput, false},
    {kOutputFailed, Msg::kOutputFailed, true},
    {kReadFailed, Msg::kReadFailed, true},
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

bool IsStreamFailure(ExitStatus status) {
    const Failure* failure = Find(status);
    return failure != nullptr && failure->ofStream;
}
