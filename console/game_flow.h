#ifndef SORVELT_CONSOLE_GAME_FLOW_H
#define SORVELT_CONSOLE_GAME_FLOW_H

#include <cstdio>

#include "game/i_sorvelt_system.h"

// How a run ended; the value is the program's exit status.
enum ExitStatus : int {
    kFinished = 0,
    kCreateFailed = -1,
    kInterfaceFailed = -2,
    kAIInfoFailed = -3,
    kSetupFailed = -4,
    kStartFailed = -5,
    kBadState = -6,
    kHumanTurnFailed = -7,
    kAITurnFailed = -8,
    kEndOfInput = -9,
};

// The whole dialogue of one run: from the first menu to the final screen,
// reading lines from `in` and writing code page 932 text to `out`.
int RunConsole(FILE* in, FILE* out);

// The same dialogue on a system made elsewhere, which it deletes.
int RunConsoleWith(FILE* in, FILE* out, ISorveltSystem* system);

#endif
