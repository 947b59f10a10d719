#include "console/undo_redo.h"

#include "console/messages.h"

bool HandleUndoRedoCommand(FILE* out, ISorveltSystem* system, const char* line) {
    if (line[0] == 'u') {
        std::fputs(Text(system->Undo() ? Msg::kUndoDone : Msg::kUndoFailed), out);
        return true;
    }
    if (line[0] == 'r') {
        std::fputs(Text(system->Redo() ? Msg::kRedoDone : Msg::kRedoFailed), out);
        return true;
    }
    return false;
}

bool HandleUndoRedoCommand(ISorveltSystem* system, const char* line) {
    return HandleUndoRedoCommand(stdout, system, line);
}
