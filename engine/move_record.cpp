/*
 * Stores each flip as a heap copy owned by the list once inserted.
 */
#include "engine/move_record.h"

#include <new>

bool MoveRecord::AddFlip(const Position* pos) {
    Position* copy = new (std::nothrow) Position(*pos);
    if (copy == nullptr) {
        return false;
    }
    if (!flips.InsertTail(copy)) {
        delete copy;
        return false;
    }
    return true;
}
