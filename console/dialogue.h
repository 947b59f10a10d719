#ifndef SORVELT_CONSOLE_DIALOGUE_H
#define SORVELT_CONSOLE_DIALOGUE_H

#include <cstdio>

#include "console/failure_message.h"
#include "game/i_sorvelt_system.h"

// The whole dialogue of one run: from the first menu to the final screen,
// reading lines from `in` and writing code page 932 text to `out`. When `out`
// cannot be written or `in` cannot be read, the run stops and one line on
// `err` says so. With padDiscs every disc written has a space behind it, for
// a console that draws discs one column wide. Returns an ExitStatus.
int RunDialogue(FILE* in, FILE* out, FILE* err = stderr, bool padDiscs = false);

// The same dialogue on a system made elsewhere, which it deletes.
int RunDialogueWith(FILE* in, FILE* out, ISorveltSystem* system, FILE* err = stderr,
                    bool padDiscs = false);

#endif
