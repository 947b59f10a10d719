/*
 * Either replaces this process with the game or runs it as a child and carries its streams. The
 * converted run opens the pipes, forks, learns whether the exec worked, and only then pumps. On
 * each path after a successful fork the pump is ended before the child is waited for, and the old
 * signal dispositions come back after that. A signal passed on to the game decides the status over
 * any other result.
 */
#include "tty/game_child.h"

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <new>

#include "tty/complaint.h"
#include "tty/exit_codes.h"
#include "tty/game_fork.h"
#include "tty/game_signals.h"
#include "tty/output_pump.h"
#include "tty/pipe_ends.h"
#include "tty/write_all.h"

namespace {

// Runs when memory is gone, so the message is a local array written directly, and _exit skips the
// exit handlers.
extern "C++" void OnAllocationFailure() {
    const char message[] = "sorvelt-tty: out of memory\n";
    WriteAll(STDERR_FILENO, message, sizeof message - 1);
    const pid_t game = RunningGame();
    // kill would take 0 or -1 for a group of processes, not one game.
    if (game > 0) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    _exit(kFrontEndFailed);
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

void EndOnAllocationFailure() {
    // operator new calls its handler again until memory is found; this one never returns, so there
    // is no loop.
    std::set_new_handler(OnAllocationFailure);
}

int RunGameConverted(const char* game, char* const argv[], const Conversion& conversion,
                     Keyboard* keyboard) {
    PipeEnds output;
    PipeEnds startError;
    PipeEnds errors;
    PipeEnds keys;
    if (!output.Open() || !startError.Open() || (conversion.errors != nullptr && !errors.Open()) ||
        (keyboard != nullptr && !keys.Open())) {
        return kFrontEndFailed;
    }
    // The terminal as the game gets it, to be put back if it is ended.
    termios modes;
    const bool haveModes = tcgetattr(STDIN_FILENO, &modes) == 0;
    Dispositions previous;
    const int ends[3] = {output.write(), errors.write(), keys.read()};
    const pid_t child = ForkGame(game, argv, ends, startError.write(), &previous);
    // Kept now, because the closes below may overwrite errno.
    const int forkError = errno;
    // The game's ends are the game's alone.
    output.CloseWrite();
    // While this process holds a write end, a read of that pipe cannot meet end of file.
    startError.CloseWrite();
    errors.CloseWrite();
    keys.CloseRead();
    if (child < 0) {
        Complain("cannot start a process", "", forkError);
        return kFrontEndFailed;
    }

    const int err = StartError(startError.read());
    startError.CloseRead();
    OutputPump pump(
        {output.HandOverRead(), STDOUT_FILENO, conversion.output,
         conversion.width == AmbiguousWidth::kNarrow, conversion.mark, conversion.record},
        {errors.HandOverRead(), STDERR_FILENO, conversion.errors, false, nullptr, nullptr},
        keys.HandOverWrite(), keyboard != nullptr ? keyboard->filter : nullptr);
    int status = 0;
    if (err != 0) {
        pump.End();
        // The failed child is still reaped, but its own status gives way to the one for the exec
        // error.
        ReapStatus(child);
        status = CannotStart(game, err);
    } else {
        if (keyboard != nullptr) {
            pump.SendTyped(keyboard->typed, keyboard->open);
        }
        if (!pump.Run()) {
            const int writeError = errno;
            // Closing our ends lets a game that still writes fail instead of block.
            pump.End();
            status = ReapStatus(child);
            // After a passed-on signal a failed write gets no complaint, as the signal sets the
            // status below.
            if (PassedOnSignal() == 0) {
                Complain("cannot write the game's output", "", writeError);
                status = kFrontEndFailed;
            }
        } else {
            pump.End();
            status = ReapStatus(child);
        }
    }
    PutBack(previous);
    if (PassedOnSignal() != 0) {
        // A game ended by a signal may not have restored the terminal; without modes read at the
        // start there is nothing to put back.
        if (haveModes) {
            tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        }
        // SIGTERM, number 15, gives 143.
        status = 128 + PassedOnSignal();
    }
    return status;
}
