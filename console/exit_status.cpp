#include "console/exit_status.h"

namespace {

struct Failure {
    ExitStatus status;
    Msg message;
};

const Failure kFailures[] = {
    {kCreateFailed, Msg::kCreateFailed},       {kInterfaceFailed, Msg::kInterfaceFailed},
    {kAIInfoFailed, Msg::kAIInfoFailed},       {kSetupFailed, Msg::kSetupFailed},
    {kStartFailed, Msg::kStartFailed},         {kBadState, Msg::kBadState},
    {kHumanTurnFailed, Msg::kHumanTurnFailed}, {kAITurnFailed, Msg::kAITurnFailed},
    {kEndOfInput, Msg::kEndOfInput},
};

}  // namespace

Msg FailureMessage(ExitStatus status) {
    for (const Failure& failure : kFailures) {
        if (failure.status == status) {
            return failure.message;
        }
    }
    return Msg::kCount;
}
