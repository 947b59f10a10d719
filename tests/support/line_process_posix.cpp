/*
 * Talks to a child process line by line: StartPiped starts it, Send writes to its input pipe, and
 * ReadLine gathers raw bytes in pending_ and cuts lines from there. pid_ is positive only until
 * Finish has reaped the child, and it guards the use of both descriptors. After Finish, ReadLine
 * still hands out whole lines left in pending_, then reports kEnded.
 */
#include "tests/support/line_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/posix_launch.h"

LineProcess::LineProcess(const std::vector<std::string>& command) {
    int pid = -1;
    if (StartPiped(command, &pid, &toChild_, &fromChild_)) {
        pid_ = pid;
    }
}

// After an explicit Finish this returns at once, because pid_ is then -1.
LineProcess::~LineProcess() {
    Finish(10);
}

bool LineProcess::Send(const std::string& line) {
    return pid_ > 0 && WriteAll(toChild_, line + "\n");
}

LineProcess::Read LineProcess::ReadLine(int millis, std::string* line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    for (;;) {
        // One read may bring several lines or part of one, so pending_ is searched before waiting:
        // "a\r\nb" gives "a" and leaves "b".
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            *line = pending_.substr(0, end > 0 && pending_[end - 1] == '\r' ? end - 1 : end);
            pending_.erase(0, end + 1);
            return Read::kLine;
        }
        if (pid_ <= 0) {
            return Read::kEnded;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd ready{fromChild_, POLLIN, 0};
        // A negative timeout would make poll wait for ever, hence the test of `left` first.
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) == 0) {
            return Read::kTimeout;
        }
        char bytes[4096];
        const ssize_t got = read(fromChild_, bytes, sizeof bytes);
        if (got <= 0) {
            return Read::kEnded;
        }
        pending_.append(bytes, static_cast<size_t>(got));
    }
}

int LineProcess::Finish(int seconds) {
    if (pid_ <= 0) {
        return -1000;
    }
    close(toChild_);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pid_t ended = 0;
    // What it still writes is read and dropped, so that its last lines are
    // no failed write.
    bool reading = true;
    while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fromChild_, POLLIN, 0};
        // After end of file poll would report ready at once each time, so the loop only sleeps
        // from then on.
        if (reading && poll(&ready, 1, 10) > 0) {
            char bytes[4096];
            reading = read(fromChild_, bytes, sizeof bytes) > 0;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    close(fromChild_);
    if (ended == 0) {
        kill(pid_, SIGKILL);
        // Reaps the killed child, so that no zombie is left.
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return -SIGKILL;
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
