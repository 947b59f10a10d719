/*
 * Walks the tree depth first on one shared board, adding each leaf to the same running total and
 * taking a move back before the next is played.
 */
#include "tools/perft/perft.h"

#include "engine/move_record.h"

bool Perft(Board* board, Disc disc, int depth, uint64_t* leaves) {
    if (depth == 0) {
        ++*leaves;
        return true;
    }
    uint32_t count = 0;
    Position* moves = nullptr;
    if (!board->ListLegalMoves(disc, &count, &moves)) {
        return false;
    }
    bool ok = true;
    if (count == 0) {
        if (board->HasLegalMove(Opponent(disc))) {
            ok = Perft(board, Opponent(disc), depth - 1, leaves);
        } else {
            ++*leaves;
        }
    }
    // A failure ends the loop through ok and not by a return, so that the move list is still
    // freed.
    for (uint32_t i = 0; ok && i < count; ++i) {
        MoveRecord* record = board->ApplyMove(&moves[i], disc);
        if (record == nullptr) {
            ok = false;
            break;
        }
        ok = Perft(board, Opponent(disc), depth - 1, leaves);
        board->RevertMove(record);
        delete record;
    }
    delete[] moves;
    return ok;
}
