#ifndef SORVELT_CONSOLE_UNDO_REDO_H
#define SORVELT_CONSOLE_UNDO_REDO_H

#include <cstdio>

#include "game/i_sorvelt_system.h"

// Takes a line whose first byte is u (undo) or r (redo), carries it out and
// says how it went; true when the line was such a command, whatever came of it.
bool HandleUndoRedoCommand(FILE* out, ISorveltSystem* system, const char* line);
bool HandleUndoRedoCommand(ISorveltSystem* system, const char* line);

#endif
