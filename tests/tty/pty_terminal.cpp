/*
 * Plays the terminal and its user at the master end of a pseudo-terminal while a child process
 * runs on the slave end. Output is gathered, and the cursor request answered, only inside Pump,
 * which WaitFor and Finish call in a loop; between those calls nothing is read. Redirections and
 * the memory limit are taken up in the forked child, so they must be set before Start.
 */
#include "tests/tty/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "tests/support/posix_launch.h"

extern char** environ;

namespace {

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& x : extra) {
            // Comparing up to and including the '=' matches whole names: LC_ALL=C replaces an
            // inherited LC_ALL=x but not LC_ALLX=x. Each extra entry must therefore hold a '='.
            replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        }
        if (!replaced) {
            env.push_back(entry);
        }
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

}  // namespace

PtyTerminal::PtyTerminal(ProbeAnswer answer, const termios* modes) : answer_(answer) {
    winsize size = {};
    size.ws_row = 40;
    size.ws_col = 80;
    termios copy;
    if (modes != nullptr) {
        copy = *modes;
    }
    if (openpty(&master_, &slave_, nullptr, modes != nullptr ? &copy : nullptr, &size) != 0) {
        throw std::runtime_error("cannot open a pseudo-terminal");
    }
}

PtyTerminal::~PtyTerminal() {
    // Still positive only if Finish has not reaped the child; the wait keeps it from staying a
    // zombie.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
}

void PtyTerminal::Start(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& env) {
    std::vector<std::string> argStrings = {program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = MergedEnvironment(env);
    std::vector<char*> argv = ArgumentPointers(argStrings);
    std::vector<char*> envp = ArgumentPointers(envStrings);
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot fork");
    }
    // The child leaves with 120 if it gets no terminal, 122 if a redirection fails and 121 if the
    // program cannot be executed.
    if (pid_ == 0) {
        close(master_);
        // A duplicate, so that the test's own stays open for Modes().
        if (login_tty(dup(slave_)) != 0) {
            _exit(120);
        }
        close(slave_);
        // Redirections come after login_tty, which puts all three standard streams on the terminal
        // and would undo them.
        if (!inputPath_.empty()) {
            const int in = open(inputPath_.c_str(), O_RDONLY);
            if (in < 0 || dup2(in, STDIN_FILENO) < 0) {
                _exit(122);
            }
            close(in);
        }
        if (!outputPath_.empty()) {
            const int out = open(outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out < 0 || dup2(out, STDOUT_FILENO) < 0) {
                _exit(122);
            }
            close(out);
        }
        // The limit outlasts execve, so it also covers the loading of the program; 4800 KiB become
        // 4915200 bytes.
        if (addressSpaceKiB_ > 0) {
            const rlim_t bytes = static_cast<rlim_t>(addressSpaceKiB_) * 1024;
            const struct rlimit limit = {bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        }
        // Ignored signals stay ignored across execve, so a test run that ignores these would
        // otherwise make Ctrl-C ineffective.
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(121);
    }
}

void PtyTerminal::Pump(int timeoutMs) {
    pollfd p = {master_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0 || (p.revents & POLLIN) == 0) {
        return;
    }
    char bytes[4096];
    const ssize_t n = read(master_, bytes, sizeof bytes);
    if (n <= 0) {
        return;
    }
    output_.append(bytes, static_cast<size_t>(n));
    // The search covers all output so far, so a request split between two reads is still found;
    // answered_ keeps the reply to one.
    if (!answered_ && output_.find("\x1b[6n") != std::string::npos) {
        answered_ = true;
        // A cursor at row 7, behind one narrow or one wide character.
        if (answer_ == ProbeAnswer::kNarrow) {
            Type("\x1b[7;2R");
        } else if (answer_ == ProbeAnswer::kWide) {
            Type("\x1b[7;3R");
        }
    }
}

// Text that came before the call counts too, and output_ may already hold more than the text on
// return.
bool PtyTerminal::WaitFor(const std::string& text, int timeoutMs) {
    const long long deadline = NowMs() + timeoutMs;
    while (output_.find(text) == std::string::npos) {
        const long long left = deadline - NowMs();
        if (left <= 0) {
            return false;
        }
        Pump(static_cast<int>(left < 50 ? left : 50));
    }
    return true;
}

void PtyTerminal::Type(const std::string& bytes) {
    if (!WriteAll(master_, bytes)) {
        throw std::runtime_error("cannot type on the pseudo-terminal");
    }
}

// Polls the slave without consuming anything; in line mode it is readable only once a whole line
// has arrived.
bool PtyTerminal::TypedAheadArrived(int timeoutMs) {
    pollfd p = {slave_, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1 && (p.revents & POLLIN) != 0;
}

int PtyTerminal::Finish(int timeoutMs) {
    const long long deadline = NowMs() + timeoutMs;
    int raw = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &raw, WNOHANG)) == 0) {
        if (NowMs() > deadline) {
            return -1000;  // the destructor kills it
        }
        // Reading on while waiting keeps the child from blocking on a full terminal buffer.
        Pump(20);
    }
    // The process is reaped, so its number may be reused and the destructor must not kill it.
    pid_ = -1;
    // The terminal hands on what was written before the end a little later.
    const size_t before = output_.size();
    // The slave is still open here, so no end of file marks the last output; 100 ms without new
    // bytes does.
    for (size_t seen = before;; seen = output_.size()) {
        Pump(100);
        if (output_.size() == seen) {
            break;
        }
    }
    if (ended < 0) {
        return -1000;
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
}

termios PtyTerminal::Modes() const {
    termios modes;
    std::memset(&modes, 0, sizeof modes);
    // Works after the child has ended too, because this process keeps its own slave end open.
    tcgetattr(slave_, &modes);
    return modes;
}

// Compares by field, since the bytes of the whole structure may include padding.
bool SameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}
