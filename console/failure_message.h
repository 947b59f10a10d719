#ifndef SORVELT_CONSOLE_FAILURE_MESSAGE_H
#define SORVELT_CONSOLE_FAILURE_MESSAGE_H

#include "console/messages.h"
#include "game/exit_status.h"

// The last message of a run that ends with this failure, from the one table
// of failures; Msg::kCount for kFinished, which is no failure.
Msg FailureMessage(ExitStatus status);

#endif
