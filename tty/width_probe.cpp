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
// Room for the keys typed while the probe waits: far more than anyone types
// in its time.
constexpr size_t kTypedRoom = 4096;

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

// Reads until a cursor-position report is complete or the time is up; the
// other bytes were typed, and go to typed as far as its room goes.
int ReadReportedColumn(int fd, int timeoutMs, ReportFilter* filter, std::string* typed) {
    const long deadline = MillisecondsNow() + timeoutMs;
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
            if (const int column = filter->Filter(bytes, static_cast<size_t>(n), typed);
                column > 0) {
                return column;
            }
            // Within the room reserved before: nothing is allocated while
            // the terminal is raw.
            if (typed->size() + sizeof bytes + ReportFilter::kLongest > typed->capacity()) {
                return 0;
            }
        }
    }
    return 0;
}

// What was typed in raw mode, made what the terminal's own modes would have
// made of it: the line ends translated, echoed where the terminal echoes.
// False when it ends the input (the end-of-file key at a line's start).
bool CookTyped(int fd, const termios& modes, std::string* typed) {
    std::string cooked;
    bool open = true;
    const bool lines = (modes.c_lflag & ICANON) != 0;
    const auto lineEmpty = [&cooked] { return cooked.empty() || cooked.back() == '\n'; };
    for (const char c : *typed) {
        if (lines && c == static_cast<char>(modes.c_cc[VEOF])) {
            if (lineEmpty()) {
                open = false;
                break;
            }
            continue;
        }
        if (lines && c == static_cast<char>(modes.c_cc[VERASE])) {
            if (!lineEmpty()) {
                cooked.pop_back();
            }
            continue;
        }
        if (lines && c == static_cast<char>(modes.c_cc[VKILL])) {
            while (!lineEmpty()) {
                cooked.pop_back();
            }
            continue;
        }
        if (c == '\r' && (modes.c_iflag & IGNCR) != 0) {
            continue;
        }
        char in = c;
        if (c == '\r' && (modes.c_iflag & ICRNL) != 0) {
            in = '\n';
        } else if (c == '\n' && (modes.c_iflag & INLCR) != 0) {
            in = '\r';
        }
        cooked.push_back(in);
    }
    // The terminal's own output modes end the echoed lines.
    if ((modes.c_lflag & ECHO) != 0) {
        WriteAll(fd, cooked.data(), cooked.size());
    }
    typed->swap(cooked);
    return open;
}

}  // namespace

ProbeResult ProbeAmbiguousWidth(int timeoutMs, ReportFilter* filter, std::string* typed) {
    ProbeResult result;
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return result;
    }
    // In the background, changing the modes would stop the process; lines
    // typed ahead would be read here instead of by the game.
    termios saved;
    int typedAhead = 0;
    if (tcgetpgrp(fd) != getpgrp() || tcgetattr(fd, &saved) != 0 ||
        ioctl(fd, FIONREAD, &typedAhead) != 0 || typedAhead > 0) {
        close(fd);
        return result;
    }
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    typed->clear();
    typed->reserve(kTypedRoom);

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
        column = ReadReportedColumn(fd, timeoutMs, filter, typed);
        WriteAll(fd, kErase, sizeof kErase - 1);
    }
    tcsetattr(fd, TCSANOW, &saved);

    ReleaseFatalSignals();
    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    result.inputOpen = CookTyped(fd, saved, typed);
    close(fd);
    result.width = column == 3 ? AmbiguousWidth::kWide : AmbiguousWidth::kNarrow;
    return result;
}
