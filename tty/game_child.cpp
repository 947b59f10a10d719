#include "tty/game_child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "tty/exit_codes.h"
#include "tty/width_padding.h"
#include "tty/write_all.h"

namespace {

void Complain(const char* what, const char* detail, int err) {
    std::fprintf(stderr, "sorvelt-tty: %s%s%s: %s\n", what, detail[0] != '\0' ? " " : "", detail,
                 std::strerror(err));
}

int StartFailure(int err) {
    return err == ENOENT || err == ENOTDIR ? kGameNotFound : kGameNotExecutable;
}

// Says why the game cannot be started; the status that tells it.
int CannotStart(const char* game, int err) {
    Complain("cannot start", game, err);
    return StartFailure(err);
}

// Waits for the child and says how it ended, as a shell would.
int ReapStatus(pid_t child) {
    int raw = 0;
    while (waitpid(child, &raw, 0) < 0) {
        if (errno != EINTR) {
            Complain("cannot wait for the game", "", errno);
            return kFrontEndFailed;
        }
    }
    if (WIFSIGNALED(raw)) {
        return 128 + WTERMSIG(raw);
    }
    return WEXITSTATUS(raw);
}

// The end of the keyboard's way to the game; -1 once it is closed.
int g_keysToGame = -1;

void CloseKeys() {
    if (g_keysToGame >= 0) {
        close(g_keysToGame);
        g_keysToGame = -1;
    }
}

// Hands what was typed on to the game, without the terminal's reports.
void RelayKeys(ReportFilter* filter, std::string* typed) {
    char bytes[4096];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    typed->clear();
    if (n > 0) {
        filter->Filter(bytes, static_cast<size_t>(n), typed);
    } else {
        filter->Finish(typed);
    }
    // A game that has stopped reading no longer needs the keys.
    if (!WriteAll(g_keysToGame, typed->data(), typed->size()) || n <= 0) {
        CloseKeys();
    }
}

// One of the game's streams on its way to ours.
struct Flow {
    int from;  // -1 once it has ended
    int to;
    Cp932Decoder* decoder;
    bool pad;
};

// Their room is taken before the game runs, so that it grows no more.
struct Buffers {
    char bytes[4096];
    std::string utf8;
    std::string shown;
    std::string typed;
    Buffers() {
        utf8.reserve(3 * sizeof bytes);
        shown.reserve(6 * sizeof bytes);
        typed.reserve(sizeof bytes + ReportFilter::kLongest);
    }
};

// Passes on what the flow has, converted; false when writing it fails.
bool Forward(Flow* flow, Buffers* b) {
    const ssize_t n = read(flow->from, b->bytes, sizeof b->bytes);
    if (n < 0 && errno == EINTR) {
        return true;
    }
    if (flow->decoder == nullptr) {
        // Passed on as the game wrote it.
        if (n <= 0) {
            close(flow->from);
            flow->from = -1;
            return true;
        }
        return WriteAll(flow->to, b->bytes, static_cast<size_t>(n));
    }
    b->utf8.clear();
    if (n <= 0) {
        flow->decoder->Finish(&b->utf8);
        close(flow->from);
        flow->from = -1;
    } else {
        flow->decoder->Decode(b->bytes, static_cast<size_t>(n), &b->utf8);
    }
    const std::string* out = &b->utf8;
    if (flow->pad) {
        b->shown.clear();
        AppendPadded(b->utf8, &b->shown);
        out = &b->shown;
    }
    return WriteAll(flow->to, out->data(), out->size());
}

// Copies the game's output (and its errors) to ours, converted, and with a
// relay the keys to the game, until the game's streams end; false when our
// standard output fails. Lines on standard error that cannot be written are
// let go.
bool Pump(Flow* output, Flow* errors, ReportFilter* filter) {
    Buffers b;
    while (output->from >= 0 || errors->from >= 0) {
        pollfd ready[3] = {{output->from, POLLIN, 0},
                           {errors->from, POLLIN, 0},
                           {g_keysToGame >= 0 ? STDIN_FILENO : -1, POLLIN, 0}};
        if (poll(ready, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (ready[2].revents != 0) {
            RelayKeys(filter, &b.typed);
        }
        // The game writes its output before a line on errors; both may be
        // waiting.
        if (ready[0].revents != 0 && !Forward(output, &b)) {
            return false;
        }
        if (ready[1].revents != 0) {
            Forward(errors, &b);
        }
    }
    return true;
}

}  // namespace

int CheckGameRunnable(const char* game) {
    if (access(game, X_OK) == 0) {
        return 0;
    }
    return CannotStart(game, errno);
}

int ExecGame(const char* game, char* const argv[]) {
    execv(game, argv);
    return CannotStart(game, errno);
}

namespace {

// Left to the game while it runs: the terminal sends the interrupts to both,
// and a game gone from its input pipe must not end the front end.
constexpr int kLeftToGame[] = {SIGINT, SIGQUIT, SIGPIPE};
constexpr int kLeftCount = sizeof kLeftToGame / sizeof kLeftToGame[0];
// Sent to the front end alone: passed on, so that the game ends too.
constexpr int kPassedOn[] = {SIGTERM, SIGHUP};
constexpr int kPassedCount = sizeof kPassedOn / sizeof kPassedOn[0];

volatile pid_t g_game = 0;
volatile sig_atomic_t g_passedOn = 0;

extern "C" void PassOn(int sig) {
    g_passedOn = sig;
    if (g_game > 0) {
        kill(g_game, sig);
    }
}

struct Dispositions {
    struct sigaction left[kLeftCount];
    struct sigaction passed[kPassedCount];
};

void SetApart(Dispositions* previous) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int i = 0; i < kLeftCount; ++i) {
        sigaction(kLeftToGame[i], &ignore, &previous->left[i]);
    }
    struct sigaction passOn = {};
    passOn.sa_handler = PassOn;
    sigemptyset(&passOn.sa_mask);
    for (int i = 0; i < kPassedCount; ++i) {
        sigaction(kPassedOn[i], nullptr, &previous->passed[i]);
        // A signal the caller chose to ignore (nohup) stays ignored.
        if (previous->passed[i].sa_handler != SIG_IGN) {
            sigaction(kPassedOn[i], &passOn, nullptr);
        }
    }
}

void PutBack(const Dispositions& previous) {
    for (int i = 0; i < kLeftCount; ++i) {
        sigaction(kLeftToGame[i], &previous.left[i], nullptr);
    }
    for (int i = 0; i < kPassedCount; ++i) {
        sigaction(kPassedOn[i], &previous.passed[i], nullptr);
    }
}

// Starts the game with its standard output, error and input on ends (those
// that are >= 0; the others stay ours). From the fork on this process leaves the signals
// above to the game, which keeps our dispositions; an exec failure is sent
// back on startError.
pid_t ForkGame(const char* game, char* const argv[], const int ends[3], int startError,
               Dispositions* previous) {
    // Held back so that none arrives while the two are being set apart.
    sigset_t held;
    sigset_t oldMask;
    sigemptyset(&held);
    for (int sig : kLeftToGame) {
        sigaddset(&held, sig);
    }
    for (int sig : kPassedOn) {
        sigaddset(&held, sig);
    }
    sigprocmask(SIG_BLOCK, &held, &oldMask);
    const pid_t child = fork();
    if (child == 0) {
        const int standard[3] = {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO};
        bool moved = true;
        for (int i = 0; i < 3; ++i) {
            moved = moved && (ends[i] < 0 || dup2(ends[i], standard[i]) >= 0);
        }
        if (moved) {
            sigprocmask(SIG_SETMASK, &oldMask, nullptr);
            execv(game, argv);
        }
        const int err = errno;
        (void)!write(startError, &err, sizeof err);
        _exit(kGameNotExecutable);
    }
    const int forkError = errno;
    if (child > 0) {
        g_game = child;
        SetApart(previous);
    }
    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    errno = forkError;
    return child;
}

// The error with which the child's exec failed, or 0 once it runs the game.
int StartError(int fd) {
    int err = 0;
    ssize_t got;
    while ((got = read(fd, &err, sizeof err)) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof err) ? err : 0;
}

extern "C++" void OnAllocationFailure() {
    const char message[] = "sorvelt-tty: out of memory\n";
    WriteAll(STDERR_FILENO, message, sizeof message - 1);
    if (g_game > 0) {
        kill(g_game, SIGKILL);
        waitpid(g_game, nullptr, 0);
    }
    _exit(kFrontEndFailed);
}

bool OpenPipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) == 0) {
        return true;
    }
    Complain("cannot make a pipe", "", errno);
    return false;
}

void ClosePipe(int fds[2]) {
    close(fds[0]);
    close(fds[1]);
}

void EndFlows(Flow* output, Flow* errors) {
    for (Flow* flow : {output, errors}) {
        if (flow->from >= 0) {
            close(flow->from);
            flow->from = -1;
        }
    }
    CloseKeys();
}

}  // namespace

void EndOnAllocationFailure() {
    std::set_new_handler(OnAllocationFailure);
}

int RunGameConverted(const char* game, char* const argv[], const Conversion& conversion,
                     Keyboard* keyboard) {
    int output[2];
    int startError[2];
    int errors[2] = {-1, -1};
    int keys[2] = {-1, -1};
    if (!OpenPipe(output)) {
        return kFrontEndFailed;
    }
    if (!OpenPipe(startError)) {
        ClosePipe(output);
        return kFrontEndFailed;
    }
    if ((conversion.errors != nullptr && !OpenPipe(errors)) ||
        (keyboard != nullptr && !OpenPipe(keys))) {
        ClosePipe(output);
        ClosePipe(startError);
        if (errors[0] >= 0) {
            ClosePipe(errors);
        }
        return kFrontEndFailed;
    }
    // The terminal as the game gets it, to be put back if it is ended.
    termios modes;
    const bool haveModes = tcgetattr(STDIN_FILENO, &modes) == 0;
    Dispositions previous;
    const int ends[3] = {output[1], errors[1], keys[0]};
    const pid_t child = ForkGame(game, argv, ends, startError[1], &previous);
    const int forkError = errno;
    close(output[1]);
    close(startError[1]);
    for (int fd : {errors[1], keys[0]}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    g_keysToGame = keys[1];
    Flow outputFlow = {output[0], STDOUT_FILENO, conversion.output,
                       conversion.width == AmbiguousWidth::kNarrow};
    Flow errorsFlow = {errors[0], STDERR_FILENO, conversion.errors, false};
    if (child < 0) {
        close(output[0]);
        if (errors[0] >= 0) {
            close(errors[0]);
        }
        close(startError[0]);
        CloseKeys();
        Complain("cannot start a process", "", forkError);
        return kFrontEndFailed;
    }

    int status = 0;
    const int err = StartError(startError[0]);
    close(startError[0]);
    if (keyboard != nullptr && err == 0) {
        if (!WriteAll(g_keysToGame, keyboard->typed.data(), keyboard->typed.size()) ||
            !keyboard->open) {
            CloseKeys();
        }
    }
    if (err != 0) {
        EndFlows(&outputFlow, &errorsFlow);
        ReapStatus(child);
        status = CannotStart(game, err);
    } else if (!Pump(&outputFlow, &errorsFlow, keyboard != nullptr ? keyboard->filter : nullptr)) {
        const int writeError = errno;
        // Closing our ends lets a game that still writes fail instead of block.
        EndFlows(&outputFlow, &errorsFlow);
        status = ReapStatus(child);
        if (g_passedOn == 0) {
            Complain("cannot write the game's output", "", writeError);
            status = kFrontEndFailed;
        }
    } else {
        CloseKeys();
        status = ReapStatus(child);
    }
    g_game = 0;
    PutBack(previous);
    if (g_passedOn != 0) {
        if (haveModes) {
            tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        }
        status = 128 + g_passedOn;
    }
    return status;
}
