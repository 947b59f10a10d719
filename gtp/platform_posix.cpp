#include "gtp/platform.h"

#include <csignal>

void PrepareGtpStreams() {
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit (`ulimit -f`) fails the write like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}
