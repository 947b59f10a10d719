/*
 * Answers the tools' questions about their output with POSIX signals and descriptors.
 */
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "tools/common/tool_platform.h"

void PrepareToolOutput() {
    // Once ignored, these signals leave write failing with EPIPE or EFBIG.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int ProbeWrite(FILE* out) {
    return write(fileno(out), "", 0) < 0 ? errno : 0;
}

bool IsTerminal(FILE* stream) {
    return isatty(fileno(stream)) != 0;
}

// POSIX streams convert nothing.
void ReadBytesAsTheyAre(FILE*) {}
