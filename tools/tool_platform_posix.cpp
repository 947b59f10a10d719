/*
 * Ignores SIGPIPE, so that writing to a closed pipe returns an error instead of ending the
 * process.
 */
#include <csignal>

#include "tools/tool_platform.h"

void PrepareToolOutput() {
    std::signal(SIGPIPE, SIG_IGN);
}
