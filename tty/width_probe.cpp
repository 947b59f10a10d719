#include "tty/width_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>

#include "tty/write_all.h"

namespace {

constexpr char kProbe[] = "\r●\x1b[6n";
constexpr char kErase[] = "\r\x1b[K";

// What a signal handler needs to put the terminal back.
int g_terminal = -1;
termios g_saved;

constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
struct sigaction g_previous[sizeof kFatalSignals / sizeof kFatalSignals[0]];

extern "C" void RestoreAndDie(int sig) {
    tcsetattr(g_terminal, TCSANOW, &g_saved);
    WriteAll(g_terminal, kErase, sizeof kErase - 1);
    // Dies of the same signal once the handler returns and unblocks it.
    signal(sig, SIG_DFL);
    raise(sig);
}

void CatchFatalSignals() {
    struct sigaction action = {};
    action.sa_handler = RestoreAndDie;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals) {
        sigaddset(&action.sa_mask, sig);
    }
    for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        sigaction(kFatalSignals[i], nullptr, &g_previous[i]);
        // A signal the caller chose to ignore stays ignored.
        if (g_previous[i].sa_handler != SIG_IGN) {
            sigaction(kFatalSignals[i], &action, nullptr);
        }
    }
}

void ReleaseFatalSignals() {
    for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        sigaction(kFatalSignals[i], &g_previous[i], nullptr);
    }
}

long MillisecondsNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Reads until a cursor-position report is complete or the time is up.
int ReadReportedColumn(int fd, int timeoutMs) {
    const long deadline = MillisecondsNow() + timeoutMs;
    std::string reply;
    for (long left = timeoutMs; left > 0; left = deadline - MillisecondsNow()) {
        pollfd p = {fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || (p.revents & POLLIN) == 0) {
            return 0;
        }
        char bytes[64];
        const ssize_t n = read(fd, bytes, sizeof bytes);
        if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return 0;
        }
        if (n > 0) {
            reply.append(bytes, static_cast<size_t>(n));
            if (const int column = ReportedColumn(reply); column > 0) {
                return column;
            }
        }
    }
    return 0;
}

}  // namespace

int ReportedColumn(std::string_view bytes) {
    for (size_t esc = bytes.find('\x1b'); esc != std::string_view::npos;
         esc = bytes.find('\x1b', esc + 1)) {
        size_t at = esc + 1;
        if (at >= bytes.size() || bytes[at] != '[') {
            continue;
        }
        ++at;
        const size_t rowStart = at;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') {
            ++at;
        }
        if (at == rowStart || at >= bytes.size() || bytes[at] != ';') {
            continue;
        }
        ++at;
        int column = 0;
        const size_t columnStart = at;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && column < 10000) {
            column = column * 10 + (bytes[at] - '0');
            ++at;
        }
        if (at > columnStart && at < bytes.size() && bytes[at] == 'R' && column > 0) {
            return column;
        }
    }
    return 0;
}

AmbiguousWidth ProbeAmbiguousWidth(int timeoutMs) {
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return AmbiguousWidth::kNarrow;
    }
    // In the background, changing the modes would stop the process; lines
    // typed ahead would be read here instead of by the game.
    termios saved;
    int typedAhead = 0;
    if (tcgetpgrp(fd) != getpgrp() || tcgetattr(fd, &saved) != 0 ||
        ioctl(fd, FIONREAD, &typedAhead) != 0 || typedAhead > 0) {
        close(fd);
        return AmbiguousWidth::kNarrow;
    }
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;

    // A stop now would leave the terminal raw while the shell has it; it
    // takes effect once the modes are back.
    sigset_t jobControl;
    sigset_t oldMask;
    sigemptyset(&jobControl);
    sigaddset(&jobControl, SIGTSTP);
    sigaddset(&jobControl, SIGTTIN);
    sigaddset(&jobControl, SIGTTOU);
    sigprocmask(SIG_BLOCK, &jobControl, &oldMask);
    g_terminal = fd;
    g_saved = saved;
    CatchFatalSignals();

    int column = 0;
    if (tcsetattr(fd, TCSANOW, &raw) == 0) {
        WriteAll(fd, kProbe, sizeof kProbe - 1);
        column = ReadReportedColumn(fd, timeoutMs);
        WriteAll(fd, kErase, sizeof kErase - 1);
    }
    tcsetattr(fd, TCSANOW, &saved);

    ReleaseFatalSignals();
    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    close(fd);
    return column == 3 ? AmbiguousWidth::kWide : AmbiguousWidth::kNarrow;
}
