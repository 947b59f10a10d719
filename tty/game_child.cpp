#include "tty/game_child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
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

// Copies the game's output to ours, converted; false when ours fails.
bool Pump(int from, Cp932Decoder* decoder, AmbiguousWidth width) {
    char bytes[4096];
    std::string utf8;
    std::string shown;
    for (;;) {
        const ssize_t n = read(from, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        utf8.clear();
        if (n <= 0) {
            decoder->Finish(&utf8);
        } else {
            decoder->Decode(bytes, static_cast<size_t>(n), &utf8);
        }
        const std::string* out = &utf8;
        if (width == AmbiguousWidth::kNarrow) {
            shown.clear();
            AppendPadded(utf8, &shown);
            out = &shown;
        }
        if (!WriteAll(STDOUT_FILENO, out->data(), out->size())) {
            return false;
        }
        if (n <= 0) {
            return true;
        }
    }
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

constexpr int kInterrupts[] = {SIGINT, SIGQUIT};

// Starts the game with its standard output on out. From the fork on, this
// process ignores the interrupts (previous keeps what it had) while the
// child keeps our dispositions; an exec failure is sent back on startError.
pid_t ForkGame(const char* game, char* const argv[], int out, int startError,
               struct sigaction previous[2]) {
    // Held back so that none arrives while the two are being set apart.
    sigset_t interrupts;
    sigset_t oldMask;
    sigemptyset(&interrupts);
    for (int sig : kInterrupts) {
        sigaddset(&interrupts, sig);
    }
    sigprocmask(SIG_BLOCK, &interrupts, &oldMask);
    const pid_t child = fork();
    if (child == 0) {
        if (dup2(out, STDOUT_FILENO) >= 0) {
            sigprocmask(SIG_SETMASK, &oldMask, nullptr);
            execv(game, argv);
        }
        const int err = errno;
        (void)!write(startError, &err, sizeof err);
        _exit(kGameNotExecutable);
    }
    const int forkError = errno;
    if (child > 0) {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (int i = 0; i < 2; ++i) {
            sigaction(kInterrupts[i], &ignore, &previous[i]);
        }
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

}  // namespace

int RunGameConverted(const char* game, char* const argv[], Cp932Decoder* decoder,
                     AmbiguousWidth width) {
    int output[2];
    int startError[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        Complain("cannot make a pipe", "", errno);
        return kFrontEndFailed;
    }
    if (pipe2(startError, O_CLOEXEC) != 0) {
        Complain("cannot make a pipe", "", errno);
        close(output[0]);
        close(output[1]);
        return kFrontEndFailed;
    }
    struct sigaction previous[2];
    const pid_t child = ForkGame(game, argv, output[1], startError[1], previous);
    const int forkError = errno;
    close(output[1]);
    close(startError[1]);
    if (child < 0) {
        close(output[0]);
        close(startError[0]);
        Complain("cannot start a process", "", forkError);
        return kFrontEndFailed;
    }

    int status = 0;
    const int err = StartError(startError[0]);
    close(startError[0]);
    if (err != 0) {
        close(output[0]);
        ReapStatus(child);
        status = CannotStart(game, err);
    } else if (!Pump(output[0], decoder, width)) {
        const int writeError = errno;
        // Closing our end lets a game that still writes fail instead of block.
        close(output[0]);
        ReapStatus(child);
        Complain("cannot write the game's output", "", writeError);
        status = kFrontEndFailed;
    } else {
        close(output[0]);
        status = ReapStatus(child);
    }
    for (int i = 0; i < 2; ++i) {
        sigaction(kInterrupts[i], &previous[i], nullptr);
    }
    return status;
}
