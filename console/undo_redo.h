#ifndef SORVELT_CONSOLE_UNDO_REDO_H
#define SORVELT_CONSOLE_UNDO_REDO_H

#include <cstdio>

#include "console/messages.h"
#include "game/i_sorvelt_system.h"

// Takes a line whose first byte is u (undo) or r (redo), carries it out and
// gives the message that says how it went; true when the line was such a
// command, whatever came of it.
bool CarryOutUndoRedo(ISorveltSystem* system, const char* line, Msg* said);
// The same, the message written to the stream.
bool HandleUndoRedoCommand(FILE* out, ISorveltSystem* system, const char* line);
bool HandleUndoRedoCommand(ISorveltSystem* system, const char* line);

#endif
