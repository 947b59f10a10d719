/*
 * Ignores SIGPIPE for the whole process; POSIX streams need no binary mode.
 */
#include "gtp/platform.h"

#include <csignal>

void PrepareGtpStreams() {
    std::signal(SIGPIPE, SIG_IGN);
}
