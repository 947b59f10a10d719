/*
 * Both functions walk the history from index 0 until GetMove returns false; ReplayLive also plays
 * the moves on a fresh Board.
 */
#include "tests/support/replay.h"

#include "engine/move_record.h"
#include "tests/support/board_text.h"

std::string ReplayLive(const IMoveHistory* history) {
    Board board;
    Position pos;
    Disc disc = EMPTY;
    bool isPass = false;
    for (int32_t i = 0; history->GetMove(&pos, &disc, &isPass, i); ++i) {
        if (isPass) {
            // A pass changes no square, so the board is only asked whether the pass was forced.
            if (board.HasLegalMove(disc)) {
                return "record " + std::to_string(i) + " passes with a legal move";
            }
            continue;
        }
        MoveRecord* record = board.ApplyMove(&pos, disc);
        if (record == nullptr) {
            return "record " + std::to_string(i) + " is not a legal move";
        }
        // ApplyMove hands over the record, which nothing here needs.
        delete record;
    }
    return BoardText(&board);
}

int LiveCount(const IMoveHistory* history) {
    Position pos;
    Disc disc = EMPTY;
    bool isPass = false;
    int count = 0;
    while (history->GetMove(&pos, &disc, &isPass, count)) {
        ++count;
    }
    return count;
}
