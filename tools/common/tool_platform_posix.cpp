/*
 * Makes writing to a closed pipe fail with EPIPE instead of killing the process.
 */
#include <csignal>

#include "tools/common/tool_platform.h"

void PrepareToolOutput() {
    std::signal(SIGPIPE, SIG_IGN);
}
