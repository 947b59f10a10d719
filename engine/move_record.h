#ifndef SORVELT_ENGINE_MOVE_RECORD_H
#define SORVELT_ENGINE_MOVE_RECORD_H

#include <cstdint>

#include "engine/ptr_list.h"
#include "engine/types.h"

// What one move or pass changed. Holders read the fields directly; nobody
// changes a record once it is complete.
class MoveRecord {
  public:
    explicit MoveRecord(Disc mover) : disc(mover), isPass(false), position(), flips(true) {}
    virtual ~MoveRecord() = default;

    MoveRecord(const MoveRecord&) = delete;
    MoveRecord& operator=(const MoveRecord&) = delete;

    // Appends a copy of *pos behind the last flip. False, with the record
    // unchanged, when memory runs out.
    bool AddFlip(const Position* pos);

    // The index-th flip in recording order, or null.
    const Position* GetFlipAt(int32_t index) const {
        return flips.At(static_cast<uint32_t>(index));
    }

    Disc disc;
    bool isPass;
    Position position;
    PtrList<Position> flips;
};

#endif
