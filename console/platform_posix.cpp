#include "console/platform.h"

#include <csignal>

void BeginConsoleRun() {
    // A reader that leaves (`sorvelt | head`) must not end the run silently:
    // the failed write is reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
}

void EndConsoleRun() {}
