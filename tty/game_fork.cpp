/*
 * Forks the game, reports whether its exec worked, and collects its end. The child writes errno to
 * startError if it fails; a successful exec closes that descriptor, which the caller opened
 * close-on-exec. The parent must close its own copy before StartError, or the read there never
 * ends.
 */
#include "tty/game_fork.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "tty/complaint.h"
#include "tty/exit_codes.h"

pid_t ForkGame(const char* game, char* const argv[], const int ends[3], int startError,
               Dispositions* previous) {
    const sigset_t mask = HoldGameSignals();
    const pid_t child = fork();
    if (child == 0) {
        const int standard[3] = {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO};
        bool moved = true;
        for (int i = 0; i < 3; ++i) {
            moved = moved && (ends[i] < 0 || dup2(ends[i], standard[i]) >= 0);
        }
        if (moved) {
            // The mask survives exec; without this the game would start with its signals blocked.
            ReleaseGameSignals(mask);
            execv(game, argv);
        }
        const int err = errno;
        (void)!write(startError, &err, sizeof err);
        _exit(kGameNotExecutable);
    }
    // The calls below may change errno, which the caller reads after -1.
    const int forkError = errno;
    if (child > 0) {
        SetApart(child, previous);
    }
    ReleaseGameSignals(mask);
    errno = forkError;
    return child;
}

int StartError(int fd) {
    int err = 0;
    ssize_t got;
    while ((got = read(fd, &err, sizeof err)) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof err) ? err : 0;
}

int ReapStatus(pid_t child) {
    int raw = 0;
    while (waitpid(child, &raw, 0) < 0) {
        if (errno != EINTR) {
            Complain("cannot wait for the game", "", errno);
            return kFrontEndFailed;
        }
    }
    if (WIFSIGNALED(raw)) {
        // SIGKILL, 9, gives 137.
        return 128 + WTERMSIG(raw);
    }
    return WEXITSTATUS(raw);
}
