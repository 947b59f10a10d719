#ifndef SORVELT_TTY_GAME_CHILD_H
#define SORVELT_TTY_GAME_CHILD_H

#include <string>

#include "tty/cp932_decoder.h"
#include "tty/game_recorder.h"
#include "tty/move_mark.h"
#include "tty/report_filter.h"
#include "tty/width_probe.h"

// The terminal's keys on their way to the game, when the front end hands
// them on: what was typed during the probe first, then everything typed,
// without the terminal's answers to the probe.
struct Keyboard {
    std::string typed;
    bool open = true;  // false when typed ended the input
    ReportFilter* filter = nullptr;
};

// How the game's output reaches ours: each stream with a decoder of its own.
struct Conversion {
    Cp932Decoder* output = nullptr;  // null: the game's bytes unchanged
    Cp932Decoder* errors = nullptr;  // null: the game writes to our standard error itself
    AmbiguousWidth width = AmbiguousWidth::kNarrow;
    MoveMark* mark = nullptr;        // on the output; null: no mark
    GameRecorder* record = nullptr;  // the output's transcript; null: none
};

// Runs the game with its standard output (and error) through a pipe, writing
// what arrives to ours as UTF-8 (the output padded for a narrow width) until
// the game ends. Its standard input is ours, or with a keyboard a pipe fed
// from ours. While it runs, SIGINT and SIGQUIT are the game's alone: the
// front end ignores them and still writes out everything the game wrote.
// SIGTERM and SIGHUP are passed on to the game, and the front end ends once
// it has, with the terminal's modes put back. Returns the status for the
// shell: the game's own, 128 + the signal that killed it or was passed on,
// or one of the front end's failures.
int RunGameConverted(const char* game, char* const argv[], const Conversion& conversion,
                     Keyboard* keyboard);

// From now on an allocation that fails ends the front end with its failure
// status and one line on standard error, and ends the game if it runs.
void EndOnAllocationFailure();

// Zero when the game can be started; otherwise says why on standard error
// and returns the status for the shell.
int CheckGameRunnable(const char* game);

// Replaces this process with the game, unchanged; returns the status for the
// shell only when that fails.
int ExecGame(const char* game, char* const argv[]);

#endif
