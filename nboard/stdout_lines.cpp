/*
 * Writes and flushes lines until one fails, then keeps that errno and drops the rest.
 */
#include "nboard/stdout_lines.h"

#include <cerrno>
#include <cstdio>

void StdoutLines::Line(const std::string& line) {
    if (failed_) {
        return;
    }
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
        std::fputc('\n', stdout) == EOF || std::fflush(stdout) != 0) {
        failed_ = true;
        // EIO stands in when errno stayed 0.
        error_ = errno != 0 ? errno : EIO;
    }
}
