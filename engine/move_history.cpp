/*
 * Keeps one list, newest record first, in which undoneCount marks where the undone records end and
 * the live ones begin. Undo and redo only shift that boundary and hand back the record crossed;
 * the board is the caller's to change, and the list keeps ownership.
 */
#include "engine/move_history.h"

#include <new>

const MoveRecord* MoveHistory::LiveRecord(int32_t index) const {
    const uint32_t count = records.Count();
    const uint32_t base = index < 0 ? undoneCount : count;
    // With 5 records and 2 undone, positions 2 to 4 are live: index 0 gives 4, index 2 gives 2,
    // index -1 gives 2 and index -3 gives 4. Index 3 gives 1 and index -4 gives 5, both refused.
    const uint32_t n = base - static_cast<uint32_t>(index) - 1u;
    if (n < undoneCount || n >= count) {
        return nullptr;
    }
    return records.At(n);
}

bool MoveHistory::GetMove(Position* position, Disc* disc, bool* isPass, int32_t index) const {
    if (position == nullptr || disc == nullptr || isPass == nullptr) {
        return false;
    }
    const MoveRecord* record = LiveRecord(index);
    if (record == nullptr) {
        return false;
    }
    *isPass = record->isPass;
    *disc = record->disc;
    // For a pass the caller's position is left untouched.
    if (!record->isPass) {
        *position = record->position;
    }
    return true;
}

bool MoveHistory::GetFlips(int32_t* count, Position** flips, int32_t index) const {
    if (count == nullptr) {
        return false;
    }
    const MoveRecord* record = LiveRecord(index);
    if (record == nullptr || record->isPass) {
        return false;
    }
    const int32_t n = static_cast<int32_t>(record->flips.Count());
    *count = n;
    if (flips == nullptr || n == 0) {
        return true;
    }
    Position* array = new (std::nothrow) Position[n];
    *flips = array;
    // When the array cannot be had, the caller sees true, the count and a null pointer.
    if (array != nullptr) {
        for (int32_t i = 0; i < n; ++i) {
            array[i] = *record->GetFlipAt(i);
        }
    }
    return true;
}

bool MoveHistory::Clear() {
    records.Clear();
    undoneCount = 0;
    return true;
}

bool MoveHistory::Push(MoveRecord* record) {
    if (record == nullptr) {
        return false;
    }
    // The node first: if it cannot be had, the redo branch survives too.
    if (!records.InsertHead(record)) {
        return false;
    }
    // The new record now sits at the head, in front of the undone ones.
    while (undoneCount > 0) {
        // Each removal deletes the record and moves the next undone one up to position 1.
        records.RemoveAt(1);
        --undoneCount;
    }
    return true;
}

MoveRecord* MoveHistory::UndoStep() {
    if (undoneCount >= records.Count()) {
        return nullptr;
    }
    MoveRecord* record = records.At(undoneCount);
    ++undoneCount;
    return record;
}

MoveRecord* MoveHistory::RedoStep() {
    if (undoneCount == 0) {
        return nullptr;
    }
    --undoneCount;
    return records.At(undoneCount);
}
