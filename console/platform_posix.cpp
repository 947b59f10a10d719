#include "console/platform.h"

#include <csignal>

bool BeginConsoleRun() {
    // A reader that leaves (`sorvelt | head`) must not end the run silently:
    // the failed write is reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor must a file-size limit (`ulimit -f`): the write past it fails like
    // one to a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    return false;
}

void EndConsoleRun() {}
