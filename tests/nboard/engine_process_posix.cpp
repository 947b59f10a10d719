/*
 * Runs an engine program as a child with its standard input and output on pipes held here. Send
 * writes a line at once, while ReadLine gathers bytes in pending_ until they hold a line feed, so
 * writing and reading need not alternate. Finish closes the child's input, waits for it to leave,
 * kills it when the time is up, and resets the descriptors and pid_, after which a further call
 * returns at once.
 */
#include "tests/nboard/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "tests/support/posix_launch.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stops at 0, since poll takes a negative time as a wait without limit.
int MillisLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

EngineProcess::EngineProcess(const std::string& program) {
    // A child that left must show as a failed write, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    // O_CLOEXEC closes these ends in the child at execv; otherwise it would hold the writing end
    // of its own input and not see that input end. The copies dup2 makes do not carry the flag, so
    // 0 and 1 stay open.
    if (pipe2(in, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    std::vector<std::string> words = MemcheckCommand();
    words.push_back(program);
    std::vector<char*> argv = ArgumentPointers(words);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    // While the parent held this end too, read would not report the end of the output when the
    // child leaves.
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    pid_ = pid;
}

EngineProcess::~EngineProcess() {
    Finish(30);
}

bool EngineProcess::Send(const std::string& line) {
    return toChild_ >= 0 && WriteAll(toChild_, line + "\n");
}

bool EngineProcess::ReadLine(std::string* line, int guardSeconds) {
    // Set once for the whole call, so a line that comes in small pieces does not stretch the
    // guard.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(guardSeconds);
    for (;;) {
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            *line = pending_.substr(0, end);
            // What follows the line feed stays for the next call: "a\nb" gives "a" and keeps "b".
            pending_.erase(0, end + 1);
            return true;
        }
        if (fromChild_ < 0) {
            return false;
        }
        pollfd ready{fromChild_, POLLIN, 0};
        if (poll(&ready, 1, MillisLeft(deadline)) <= 0) {
            return false;
        }
        char bytes[4096];
        const ssize_t got = read(fromChild_, bytes, sizeof bytes);
        if (got <= 0) {
            return false;
        }
        pending_.append(bytes, static_cast<size_t>(got));
    }
}

int EngineProcess::Finish(int guardSeconds) {
    if (pid_ <= 0) {
        return -1000;
    }
    if (toChild_ >= 0) {
        close(toChild_);
        toChild_ = -1;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(guardSeconds);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 && MillisLeft(deadline) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int result = -1000;
    if (ended == pid_) {
        result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    } else {
        kill(pid_, SIGKILL);
        // A killed child must still be reaped, or it stays as a zombie.
        waitpid(pid_, &status, 0);
    }
    close(fromChild_);
    fromChild_ = -1;
    pid_ = -1;
    return result;
}
