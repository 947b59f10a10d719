/*
 * Plays a record's plies one at a time by the rules and words the fault of one that cannot be
 * played. The caller holds the position and the list of moves, and AppendPly changes both
 * together: it judges the ply, appends it and moves the position on. After a fault the position is
 * the one the ply was judged in, which DescribePlyFault needs to name the right side.
 */
#include "records/record_play.h"

bool HasMove(const PositionLine& position) {
    return LegalMoves(position.board.player, position.board.opponent) != 0;
}

bool GameOver(const PositionLine& position) {
    return !HasMove(position) && LegalMoves(position.board.opponent, position.board.player) == 0;
}

PositionLine AfterPly(const PositionLine& position, int square) {
    PositionLine next;
    next.blackToMove = !position.blackToMove;
    // A square outside 0..63 is played as a pass, so Flips and Play get board squares only.
    if (square < 0 || square >= 64) {
        next.board = Passed(position.board);
    } else {
        const uint64_t flips = Flips(square, position.board.player, position.board.opponent);
        next.board = Play(position.board, square, flips);
    }
    return next;
}

PlyFault AppendPly(const RecordMove& move, bool insertPass, PositionLine* position,
                   std::vector<RecordMove>* moves) {
    // Tested first, or a pass would be accepted without end once neither side has a move.
    if (GameOver(*position)) {
        return PlyFault::kAfterEnd;
    }
    const bool hasMove = HasMove(*position);
    if (move.square == kPass) {
        if (hasMove) {
            return PlyFault::kPassDenied;
        }
    } else {
        if (!hasMove) {
            if (!insertPass) {
                return PlyFault::kMustPass;
            }
            // The game is not over here, so the other side has a move and one pass is enough.
            moves->push_back(RecordMove{});
            *position = AfterPly(*position, kPass);
        }
        // Worked out anew, as the pass above changes the side to move. The range is tested before
        // Bit is asked for the square.
        const uint64_t legal = LegalMoves(position->board.player, position->board.opponent);
        if (move.square < 0 || move.square >= 64 || (legal & Bit(move.square)) == 0) {
            return PlyFault::kIllegal;
        }
    }
    moves->push_back(move);
    *position = AfterPly(*position, move.square);
    return PlyFault::kNone;
}

const char* SideName(bool black) {
    return black ? "black" : "white";
}

std::string DescribePlyFault(PlyFault fault, int number, int square, const PositionLine& position) {
    const std::string named = "move " + std::to_string(number) + " (" + SquareName(square) + ")";
    const std::string side = SideName(position.blackToMove);
    switch (fault) {
        case PlyFault::kAfterEnd:
            return named + " comes after the end of the game";
        case PlyFault::kIllegal:
            return named + " is not legal for " + side;
        case PlyFault::kPassDenied:
            return named + " is not allowed: " + side + " has a move";
        case PlyFault::kMustPass:
            return named + " is a move for " + side + ", the side that must pass";
        case PlyFault::kNone:
            break;
    }
    return named + " is fine";
}
