#ifndef SORVELT_TTY_GAME_CHILD_H
#define SORVELT_TTY_GAME_CHILD_H

#include "tty/cp932_decoder.h"
#include "tty/width_probe.h"

// Runs the game with our standard input and its standard output through a
// pipe, writing what arrives to our standard output as UTF-8 (padded for a
// narrow width) until the game ends. While it runs, SIGINT and SIGQUIT are
// the game's alone: the front end ignores them and still writes out
// everything the game wrote. Returns the status for the shell: the game's
// own, 128 + the signal that killed it, or one of the front end's failures.
int RunGameConverted(const char* game, char* const argv[], Cp932Decoder* decoder,
                     AmbiguousWidth width);

// Zero when the game can be started; otherwise says why on standard error
// and returns the status for the shell.
int CheckGameRunnable(const char* game);

// Replaces this process with the game, unchanged; returns the status for the
// shell only when that fails.
int ExecGame(const char* game, char* const argv[]);

#endif
