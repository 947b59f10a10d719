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
    while (cursor->current != cursor->origin) {
        if (!record->AddFlip(&cursor->current)) {
            return false;
        }
        cursor->StepBack();
    }
    return true;
}

// Notes whether the line in direction Dir is bracketed: bit Dir - 1 of the
// result, with ends[Dir - 1] set to the bracketing disc.
template <int32_t Dir>
__attribute__((always_inline)) inline uint32_t BracketEnd(const int32_t* cells, const Position* pos,
                                                          Disc disc, Disc opponent,
                                                          Position* ends) {
    RayCursor cursor;
    if (!Bracketed<Dir>(cells, pos, disc, opponent, &cursor)) {
        return 0;
    }
    ends[Dir - 1] = cursor.current;
    return 1u << (Dir - 1);
}

// The eight walks of the placement rule from an empty square, in direction
// order. Out of line, so that the quick refusals of CanPlace (most squares
// are taken) cost no more than a few instructions.
__attribute__((noinline)) bool AnyLineBracketed(const int32_t* cells, Position at, Disc disc) {
    // Said once more here, where the compiler can see it, so that it drops
    // the cursor's own tests of the starting square.
    if (!IsOnBoard(at.x, at.y)) {
        return false;
    }
    const Disc opp = Opponent(disc);
    RayCursor cursor;
    return Bracketed<1>(cells, &at, disc, opp, &cursor) ||
           Bracketed<2>(cells, &at, disc, opp, &cursor) ||
           Bracketed<3>(cells, &at, disc, opp, &cursor) ||
           Bracketed<4>(cells, &at, disc, opp, &cursor) ||
           Bracketed<5>(cells, &at, disc, opp, &cursor) ||
           Bracketed<6>(cells, &at, disc, opp, &cursor) ||
           Bracketed<7>(cells, &at, disc, opp, &cursor) ||
           Bracketed<8>(cells, &at, disc, opp, &cursor);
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

bool Board::CountDiscs(int32_t* black, int32_t* white) const {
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

bool Board::GetCell(const Position* pos, Disc* cell) const {
    if (!IsOnBoard(pos->x, pos->y) || cell == nullptr) {
        return false;
    }
    *cell = static_cast<Disc>(cells[Index(pos->x, pos->y)]);
    return true;
}

bool Board::CanPlace(const Position* pos, Disc disc) const {
    if (!IsOnBoard(pos->x, pos->y) || !IsColour(disc) || cells[Index(pos->x, pos->y)] != EMPTY) {
        return false;
    }
    return AnyLineBracketed(cells, *pos, disc);
}

bool Board::ListLegalMoves(Disc disc, uint32_t* count, Position** moves) const {
    if (!IsColour(disc) || count == nullptr) {
        return false;
    }
    // One walk in visiting order, column by column; the squares wait here
    // until the caller's array can be had.
    Position found[kSquareCount];
    uint32_t n = 0;
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = 0; y < kBoardSize; ++y) {
            const Position pos{x, y};
            if (CanPlace(&pos, disc)) {
                found[n++] = pos;
            }
        }
    }
    if (moves != nullptr) {
        Position* array = new (std::nothrow) Position[n];
        if (array == nullptr) {
            return false;
        }
        for (uint32_t i = 0; i < n; ++i) {
            array[i] = found[i];
        }
        *moves = array;
    }
    *count = n;
    return true;
}

bool Board::HasLegalMove(Disc disc) const {
    uint32_t count = 0;
    return ListLegalMoves(disc, &count, nullptr) && count != 0;
}

MoveRecord* Board::ApplyMove(const Position* pos, Disc disc) {
    if (!IsOnBoard(pos->x, pos->y) || !IsColour(disc) || cells[Index(pos->x, pos->y)] != EMPTY) {
        return nullptr;
    }
    // The placement rule once, walking every line: the move is legal when at
    // least one is bracketed, and the ends found are the lines to turn.
    const Disc opp = Opponent(disc);
    Position ends[RayCursor::kDirections];
    const uint32_t lines =
        BracketEnd<1>(cells, pos, disc, opp, ends) | BracketEnd<2>(cells, pos, disc, opp, ends) |
        BracketEnd<3>(cells, pos, disc, opp, ends) | BracketEnd<4>(cells, pos, disc, opp, ends) |
        BracketEnd<5>(cells, pos, disc, opp, ends) | BracketEnd<6>(cells, pos, disc, opp, ends) |
        BracketEnd<7>(cells, pos, disc, opp, ends) | BracketEnd<8>(cells, pos, disc, opp, ends);
    if (lines == 0) {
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
    for (int32_t dir = 1; dir <= RayCursor::kDirections; ++dir) {
        if ((lines & (1u << (dir - 1))) == 0) {
            continue;
        }
        RayCursor cursor;
        cursor.Begin(pos, dir);
        cursor.current = ends[dir - 1];
        if (!RecordLine(&cursor, record)) {
            delete record;
            return nullptr;
        }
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
