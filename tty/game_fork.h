#ifndef SORVELT_TTY_GAME_FORK_H
#define SORVELT_TTY_GAME_FORK_H

#include <sys/types.h>

#include "tty/game_signals.h"

// Starts the game with its standard output, error and input on ends (those
// that are >= 0; the others stay ours). From the fork on this process leaves
// the game's signals to it (game_signals.h), and the game keeps our
// dispositions; an exec failure is sent back on startError. Returns the
// child, or -1 with errno when there is none.
pid_t ForkGame(const char* game, char* const argv[], const int ends[3], int startError,
               Dispositions* previous);

// The error with which the child's exec failed, or 0 once it runs the game.
int StartError(int fd);

// Waits for the child and says how it ended, as a shell would.
int ReapStatus(pid_t child);

#endif
