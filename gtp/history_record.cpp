/*
 * Rebuilds a record from the live board and its history. StartDiscs takes the live moves back from
 * the current discs to find the starting position; RecordOfGame then replays them forward from
 * there, checking each ply. The two walks run in opposite directions: records.At counts from the
 * newest move, GetMove from the oldest.
 */
#include "gtp/history_record.h"

#include <cstdint>
#include <utility>

#include "records/record_play.h"

namespace {

int SquareOf(const Position& pos) {
    return SquareAt(pos.x, pos.y);
}

uint64_t DiscsOf(const IBoard& board, Disc colour) {
    uint64_t discs = 0;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            if (board.GetCell(&pos, &cell) && cell == colour) {
                discs |= Bit(SquareOf(pos));
            }
        }
    }
    return discs;
}

// The board before the first live record: each undone, newest first.
void StartDiscs(const GameData& game, uint64_t* black, uint64_t* white) {
    *black = DiscsOf(*game.board, BLACK);
    *white = DiscsOf(*game.board, WHITE);
    const MoveHistory& history = *game.history;
    // The first undoneCount records are moves already taken back, whose discs are no longer on the
    // board, so the walk starts after them.
    for (uint32_t n = history.undoneCount; n < history.records.Count(); ++n) {
        const MoveRecord* record = history.records.At(n);
        if (record->isPass) {
            continue;
        }
        uint64_t flipped = 0;
        for (int32_t i = 0; record->GetFlipAt(i) != nullptr; ++i) {
            flipped |= Bit(SquareOf(*record->GetFlipAt(i)));
        }
        // A black move at d3 that flipped d4 is undone by clearing d3 and d4 from black and giving
        // d4 to white.
        uint64_t* mover = record->disc == BLACK ? black : white;
        uint64_t* other = record->disc == BLACK ? white : black;
        *mover &= ~(flipped | Bit(SquareOf(record->position)));
        *other |= flipped;
    }
}

}  // namespace

bool RecordOfGame(const GameData& game, Disc toMove, GameRecord* record) {
    const MoveHistory& history = *game.history;
    Position pos;
    Disc mover = EMPTY;
    bool isPass = false;
    // Built aside, so that a false return leaves *record as it was.
    GameRecord built;
    built.start.blackToMove = (history.GetMove(&pos, &mover, &isPass, 0) ? mover : toMove) == BLACK;
    uint64_t black = 0;
    uint64_t white = 0;
    StartDiscs(game, &black, &white);
    // A Bitboard holds the side to move first, not black first.
    built.start.board = built.start.blackToMove ? Bitboard{black, white} : Bitboard{white, black};
    PositionLine position = built.start;
    for (int32_t i = 0; history.GetMove(&pos, &mover, &isPass, i); ++i) {
        if (GameOver(position)) {
            if (isPass) {
                continue;
            }
            return false;
        }
        // Two black moves in a row, with white unable to move between them, become three plies:
        // move, pass, move.
        if ((mover == BLACK) != position.blackToMove) {
            if (HasMove(position)) {
                return false;
            }
            built.moves.push_back(RecordMove{});
            position = AfterPly(position, kPass);
        }
        RecordMove move;
        move.square = isPass ? kPass : SquareOf(pos);
        if (AppendPly(move, false, &position, &built.moves) != PlyFault::kNone) {
            return false;
        }
    }
    *record = std::move(built);
    return true;
}
