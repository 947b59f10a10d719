/*
 * Keeps a board and its move history in step. A new move changes the board and then enters the
 * history; undo and redo step the history first and then bring the board after it. When the second
 * half fails, the first is taken back, so a false answer leaves the two in agreement.
 */
#include "game/game_data.h"

#include <new>

GameData::GameData()
    : board(new (std::nothrow) Board()), history(new (std::nothrow) MoveHistory()) {}

GameData::~GameData() {
    delete static_cast<IBoard*>(board);
    board = nullptr;
    delete static_cast<IMoveHistory*>(history);
    history = nullptr;
}

bool GameData::Reset() {
    if (board == nullptr || history == nullptr) {
        return false;
    }
    return board->Reset() && history->Clear();
}

bool GameData::PlayOrPass(const Position* position, Disc disc) {
    if (board == nullptr || history == nullptr || !IsColour(disc)) {
        return false;
    }
    MoveRecord* record = nullptr;
    if (position != nullptr) {
        record = board->ApplyMove(position, disc);
        if (record == nullptr) {
            return false;
        }
    } else {
        // Passing is no free choice: it is refused while the colour has a legal square.
        if (board->HasLegalMove(disc)) {
            return false;
        }
        record = new (std::nothrow) MoveRecord(disc);
        if (record == nullptr) {
            return false;
        }
        record->isPass = true;
    }
    if (!history->Push(record)) {
        // Out of memory: a move that cannot be recorded is not played.
        board->RevertMove(record);
        // The history takes the record over only when Push succeeds; until then it belongs to this
        // method.
        delete record;
        return false;
    }
    return true;
}

bool GameData::UndoLast() {
    if (board == nullptr || history == nullptr) {
        return false;
    }
    MoveRecord* record = history->UndoStep();
    if (record == nullptr) {
        return false;
    }
    // A pass changed no squares, so stepping the history back is all there is to undo.
    if (record->isPass || board->RevertMove(record)) {
        return true;
    }
    history->RedoStep();
    return false;
}

bool GameData::RedoNext() {
    if (board == nullptr || history == nullptr) {
        return false;
    }
    MoveRecord* record = history->RedoStep();
    if (record == nullptr) {
        return false;
    }
    if (record->isPass) {
        return true;
    }
    MoveRecord* again = board->ApplyMove(&record->position, record->disc);
    if (again == nullptr) {
        // Out of memory: the record stays undone, as the board shows it.
        history->UndoStep();
        return false;
    }
    // ApplyMove builds a new record for the replayed move, but the history already holds one, so
    // the second is dropped.
    delete again;
    return true;
}

bool GameData::SetUp(const Disc squares[kSquareCount]) {
    if (!Reset()) {
        return false;
    }
    for (int32_t square = 0; square < kSquareCount; ++square) {
        // The remainder is the column and the quotient the row: square 10 gives column 2, row 1,
        // which is c2.
        board->cells[Board::Index(square % kBoardSize, square / kBoardSize)] = squares[square];
    }
    return true;
}
