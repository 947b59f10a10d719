/*
 * Trades commands for answers with a child program over two pipes. The constructor starts the
 * child, Exchange writes a line and reads up to the empty line that ends an answer, and Finish
 * closes both pipes before it reaps the child. pid_ is positive while there is a child to reap, so
 * the destructor may call Finish after a test did.
 */
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/gtp/process_channel.h"
#include "tests/support/posix_launch.h"

ProcessChannel::ProcessChannel(const std::vector<std::string>& command, int timeoutSeconds)
    : timeoutMillis_(timeoutSeconds * 1000) {
    int pid = -1;
    if (StartPiped(command, &pid, &toChild_, &fromChild_)) {
        pid_ = pid;
    }
}

ProcessChannel::~ProcessChannel() {
    Finish();
}

bool ProcessChannel::Exchange(const std::string& command, std::string* answer) {
    answer->clear();
    if (pid_ <= 0 || !WriteAll(toChild_, command + "\n")) {
        return false;
    }
    while (answer->find("\n\n") == std::string::npos) {
        pollfd ready{fromChild_, POLLIN, 0};
        // The wait starts anew for each read: it limits a silence, not the whole answer.
        if (poll(&ready, 1, timeoutMillis_) <= 0) {
            return false;
        }
        char bytes[4096];
        const ssize_t got = read(fromChild_, bytes, sizeof bytes);
        if (got <= 0) {
            return false;
        }
        answer->append(bytes, static_cast<size_t>(got));
    }
    return true;
}

int ProcessChannel::Finish() {
    if (pid_ <= 0) {
        return -1000;
    }
    close(toChild_);
    close(fromChild_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
