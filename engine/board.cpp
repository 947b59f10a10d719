#include "engine/board.h"

#include <new>

#include "engine/move_record.h"
#include "engine/ptr_list.h"
#include "engine/ray_cursor.h"

namespace {

// Walks on from the first opposing disc of a line; see Bracketed.
__attribute__((always_inline)) inline bool WalkToBracket(const int32_t* cells, RayCursor* cursor,
                                                         Disc disc) {
    for (;;) {
        if (!cursor->Step()) {
            return false;
        }
        const int32_t cell = cells[Board::Index(cursor->current.x, cursor->current.y)];
        if (cell == EMPTY) {
            return false;
        }
        if (cell == disc) {
            return true;
        }
    }
}

// Begins the cursor at pos and reports whether the line in direction Dir is
// bracketed by a disc of the mover; on true the cursor stands on the
// bracketing disc. The direction is a template argument so that the first,
// most often decisive, step of each of the eight walks compiles to a few
// instructions.
template <int32_t Dir>
__attribute__((always_inline)) inline bool Bracketed(const int32_t* cells, const Position* pos,
                                                     Disc disc, Disc opponent, RayCursor* cursor) {
    cursor->Begin(pos, Dir);
    if (!cursor->Step()) {
        return false;
    }
    // Cells hold only EMPTY, BLACK and WHITE, so "neither empty nor the
    // mover's" is the opponent's colour: one comparison on the hottest path.
    if (cells[Board::Index(cursor->current.x, cursor->current.y)] != opponent) {
        return false;
    }
    return WalkToBracket(cells, cursor, disc);
}

// Records the discs between the cursor (on the bracketing disc) and the
// placed square, far end first. False when memory runs out.
bool RecordLine(RayCursor* cursor, MoveRecord* record) {
    cursor->StepBack();
    while (cursor->current.x != cursor->origin.x || cursor->current.y != cursor->origin.y) {
        if (!record->AddFlip(&cursor->current)) {
            return false;
        }
        cursor->StepBack();
    }
    return true;
}

template <int32_t Dir>
__attribute__((always_inline)) inline bool RecordIfBracketed(const int32_t* cells,
                                                             const Position* pos, Disc disc,
                                                             MoveRecord* record) {
    RayCursor cursor;
    return !Bracketed<Dir>(cells, pos, disc, Opponent(disc), &cursor) ||
           RecordLine(&cursor, record);
}

}  // namespace

Board::Board() {
    Reset();
}

bool Board::Reset() {
    for (int32_t& cell : cells) {
        cell = EMPTY;
    }
    cells[Index(3, 3)] = WHITE;
    cells[Index(4, 4)] = WHITE;
    cells[Index(4, 3)] = BLACK;
    cells[Index(3, 4)] = BLACK;
    return true;
}

bool Board::CountDiscs(int32_t* black, int32_t* white) {
    if (black == nullptr || white == nullptr) {
        return false;
    }
    int32_t blacks = 0;
    int32_t whites = 0;
    for (int32_t cell : cells) {
        blacks += cell == BLACK;
        whites += cell == WHITE;
    }
    *black = blacks;
    *white = whites;
    return true;
}

bool Board::GetCell(const Position* pos, Disc* cell) {
    if (!IsOnBoard(pos->x, pos->y) || cell == nullptr) {
        return false;
    }
    *cell = static_cast<Disc>(cells[Index(pos->x, pos->y)]);
    return true;
}

bool Board::CanPlace(const Position* pos, Disc disc) {
    if (!IsOnBoard(pos->x, pos->y) || !IsColour(disc) || cells[Index(pos->x, pos->y)] != EMPTY) {
        return false;
    }
    const Disc opp = Opponent(disc);
    RayCursor cursor;
    return Bracketed<1>(cells, pos, disc, opp, &cursor) ||
           Bracketed<2>(cells, pos, disc, opp, &cursor) ||
           Bracketed<3>(cells, pos, disc, opp, &cursor) ||
           Bracketed<4>(cells, pos, disc, opp, &cursor) ||
           Bracketed<5>(cells, pos, disc, opp, &cursor) ||
           Bracketed<6>(cells, pos, disc, opp, &cursor) ||
           Bracketed<7>(cells, pos, disc, opp, &cursor) ||
           Bracketed<8>(cells, pos, disc, opp, &cursor);
}

bool Board::ListLegalMoves(Disc disc, uint32_t* count, Position** moves) {
    if (!IsColour(disc) || count == nullptr) {
        return false;
    }
    if (moves == nullptr) {
        uint32_t found = 0;
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                const Position pos{x, y};
                found += CanPlace(&pos, disc);
            }
        }
        *count = found;
        return true;
    }
    // Gathered newest first, so the array is filled from its end.
    PtrList<Position> kept(true);
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            const Position pos{x, y};
            if (!CanPlace(&pos, disc)) {
                continue;
            }
            Position* entry = new (std::nothrow) Position(pos);
            if (entry == nullptr) {
                return false;
            }
            if (!kept.InsertHead(entry)) {
                delete entry;
                return false;
            }
        }
    }
    const uint32_t found = kept.Count();
    Position* array = new (std::nothrow) Position[found];
    if (array == nullptr) {
        return false;
    }
    uint32_t i = found;
    for (const PtrList<Position>::Node* node = kept.Head(); node != nullptr; node = node->next) {
        array[--i] = *node->entry;
    }
    *count = found;
    *moves = array;
    return true;
}

bool Board::HasLegalMove(Disc disc) {
    uint32_t count = 0;
    return ListLegalMoves(disc, &count, nullptr) && count != 0;
}

MoveRecord* Board::ApplyMove(const Position* pos, Disc disc) {
    if (!IsOnBoard(pos->x, pos->y) || !IsColour(disc) || !CanPlace(pos, disc)) {
        return nullptr;
    }
    MoveRecord* record = new (std::nothrow) MoveRecord(disc);
    if (record == nullptr) {
        return nullptr;
    }
    record->isPass = false;
    record->position = *pos;
    // Every bracketed line is recorded before any disc turns, so that running
    // out of memory half-way leaves the board as it was.
    const bool recorded = RecordIfBracketed<1>(cells, pos, disc, record) &&
                          RecordIfBracketed<2>(cells, pos, disc, record) &&
                          RecordIfBracketed<3>(cells, pos, disc, record) &&
                          RecordIfBracketed<4>(cells, pos, disc, record) &&
                          RecordIfBracketed<5>(cells, pos, disc, record) &&
                          RecordIfBracketed<6>(cells, pos, disc, record) &&
                          RecordIfBracketed<7>(cells, pos, disc, record) &&
                          RecordIfBracketed<8>(cells, pos, disc, record);
    if (!recorded) {
        delete record;
        return nullptr;
    }
    cells[Index(pos->x, pos->y)] = disc;
    for (const PtrList<Position>::Node* node = record->flips.Head(); node != nullptr;
         node = node->next) {
        cells[Index(node->entry->x, node->entry->y)] = disc;
    }
    return record;
}

bool Board::RevertMove(const MoveRecord* record) {
    if (record->isPass) {
        return true;
    }
    const int32_t placed = Index(record->position.x, record->position.y);
    if (cells[placed] != record->disc) {
        return false;
    }
    cells[placed] = EMPTY;
    const Disc other = Opponent(record->disc);
    const uint32_t count = record->flips.Count();
    for (uint32_t i = 0; i < count; ++i) {
        const Position* flip = record->GetFlipAt(static_cast<int32_t>(i));
        cells[Index(flip->x, flip->y)] = other;
    }
    return true;
}
