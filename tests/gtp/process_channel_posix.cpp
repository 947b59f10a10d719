/*
 * Starts an engine as a child process with its standard input and output on two pipes, then trades
 * one command line for one answer at a time. Finish closes the pipes before it waits for the
 * child, and the destructor calls it too, so a child is collected even when a test ends early.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/gtp/process_channel.h"
#include "tests/support/posix_launch.h"

ProcessChannel::ProcessChannel(const std::vector<std::string>& command, int timeoutSeconds)
    : timeoutMillis_(timeoutSeconds * 1000) {
    // The test itself must see a child that left as a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    // Close-on-exec: a second child must not hold this one's pipes open.
    if (pipe2(in, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    // The argument pointers refer to these strings, so both are prepared before the fork and stay
    // alive until execv.
    std::vector<std::string> words = command;
    std::vector<char*> argv = ArgumentPointers(words);
    const pid_t pid = fork();
    if (pid == 0) {
        // The copies made by dup2 do not inherit close-on-exec, so descriptors 0 and 1 stay open
        // in the new program.
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    pid_ = pid;
}

ProcessChannel::~ProcessChannel() {
    Finish();
}

bool ProcessChannel::Exchange(const std::string& command, std::string* answer) {
    answer->clear();
    if (pid_ <= 0 || !WriteAll(toChild_, command + "\n")) {
        return false;
    }
    // An empty line ends an answer. The timeout applies to each wait for bytes, not to the answer
    // as a whole.
    while (answer->find("\n\n") == std::string::npos) {
        pollfd ready{fromChild_, POLLIN, 0};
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
    // Makes a second call, such as the destructor's, return -1000 without waiting again.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
