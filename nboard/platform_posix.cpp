/*
 * Ignores two signals, so that the write itself reports the error.
 */
#include "nboard/platform.h"

#include <csignal>

void PrepareNboardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
