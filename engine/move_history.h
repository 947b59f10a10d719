#ifndef SORVELT_ENGINE_MOVE_HISTORY_H
#define SORVELT_ENGINE_MOVE_HISTORY_H

#include <cstdint>

#include "engine/move_record.h"
#include "engine/ptr_list.h"
#include "engine/types.h"

// Read-only view of the moves and passes of the current game. An index >= 0
// counts from the first move, an index < 0 back from the last live one.
class IMoveHistory {
  public:
    virtual bool GetMove(Position* position, Disc* disc, bool* isPass, int32_t index) const = 0;
    // Hands out a new array only when the record has flips and flips is not null.
    virtual bool GetFlips(int32_t* count, Position** flips, int32_t index) const = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual uint32_t GetCount() const = 0;
    virtual ~IMoveHistory() = default;
};

// Records newest first; the first undoneCount of them have been undone and
// can be redone.
class MoveHistory : public IMoveHistory {
  public:
    MoveHistory() : records(true), undoneCount(0) {}

    bool GetMove(Position* position, Disc* disc, bool* isPass, int32_t index) const override;
    bool GetFlips(int32_t* count, Position** flips, int32_t index) const override;
    bool CanUndo() const override { return records.Count() > undoneCount; }
    bool CanRedo() const override { return undoneCount > 0; }
    uint32_t GetCount() const override { return records.Count(); }

    bool Clear();
    // Takes ownership on success; on false the record stays the caller's and
    // the history is unchanged.
    bool Push(MoveRecord* record);
    MoveRecord* UndoStep();
    MoveRecord* RedoStep();

    PtrList<MoveRecord> records;
    uint32_t undoneCount;

  private:
    const MoveRecord* LiveRecord(int32_t index) const;
};

#endif
