/*
 * Matches a line's first byte to one undo or redo on the game system and turns the outcome into a
 * message, which the stream forms print.
 */
#include "console/undo_redo.h"

#include "console/messages.h"

bool CarryOutUndoRedo(ISorveltSystem* system, const char* line, Msg* said) {
    if (line[0] == 'u') {
        *said = system->Undo() ? Msg::kUndoDone : Msg::kUndoFailed;
        return true;
    }
    if (line[0] == 'r') {
        *said = system->Redo() ? Msg::kRedoDone : Msg::kRedoFailed;
        return true;
    }
    return false;
}

bool HandleUndoRedoCommand(FILE* out, ISorveltSystem* system, const char* line) {
    // A placeholder without a text; a true result means it was replaced before Text sees it.
    Msg said = Msg::kCount;
    if (!CarryOutUndoRedo(system, line, &said)) {
        return false;
    }
    std::fputs(Text(said), out);
    return true;
}

bool HandleUndoRedoCommand(ISorveltSystem* system, const char* line) {
    return HandleUndoRedoCommand(stdout, system, line);
}
