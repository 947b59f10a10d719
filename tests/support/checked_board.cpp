/*
 * Converts positions between the engine's cell array and two 64-bit sets, one per colour, and
 * plays single records on the sets. The conversions between the two meet at a column and a row,
 * through Board::Index on one side and SquareAt on the other, so neither order is assumed to match
 * the other. Play applies the rules with LegalMoves and Flips and changes the sets only after a
 * record has passed its tests.
 */
#include "tests/support/checked_board.h"

#include <algorithm>
#include <iterator>

#include "ai/search/bitboard.h"

namespace checked_board {

// Two passes by the same colour match whatever their positions hold.
bool SamePly(const CheckedSystem::Ply& a, const CheckedSystem::Ply& b) {
    return a.disc == b.disc && a.isPass == b.isPass &&
           (a.isPass || (a.position.x == b.position.x && a.position.y == b.position.y));
}

// The copy's bits are the bitboards' squares (SquareAt), met at a column and a
// row like every bridge between the two orders.
constexpr uint64_t kOne = 1;

Cells CellsOf(const Board& board) {
    Cells cells;
    std::copy(std::begin(board.cells), std::end(board.cells), cells.begin());
    return cells;
}

int32_t CellAt(const Discs& discs, int32_t square) {
    const uint64_t bit = kOne << square;
    return (discs.black & bit) != 0 ? BLACK : (discs.white & bit) != 0 ? WHITE : EMPTY;
}

Cells CellsOf(const Discs& discs) {
    Cells cells{};
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = 0; y < kBoardSize; ++y) {
            cells[static_cast<size_t>(Board::Index(x, y))] = CellAt(discs, SquareAt(x, y));
        }
    }
    return cells;
}

Discs DiscsOf(const Board& board) {
    Discs discs;
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = 0; y < kBoardSize; ++y) {
            const int32_t cell = board.cells[Board::Index(x, y)];
            // A cell that is neither colour shifts in a zero twice, so its square ends up empty in
            // both sets.
            discs.black |= static_cast<uint64_t>(cell == BLACK) << SquareAt(x, y);
            discs.white |= static_cast<uint64_t>(cell == WHITE) << SquareAt(x, y);
        }
    }
    return discs;
}

std::string CellsText(const Cells& cells) {
    std::string text;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const int32_t cell = cells[static_cast<size_t>(Board::Index(x, y))];
            text += cell == BLACK ? 'x' : cell == WHITE ? 'o' : cell == EMPTY ? '.' : '?';
        }
        text += '\n';
    }
    return text;
}

Ply PlyOf(const MoveRecord& record) {
    Ply ply;
    ply.disc = record.disc;
    ply.isPass = record.isPass;
    if (!record.isPass) {
        ply.position = record.position;
    }
    return ply;
}

bool Play(Discs* discs, const CheckedSystem::Ply& ply) {
    if (!IsColour(ply.disc)) {
        return false;
    }
    uint64_t& mover = ply.disc == BLACK ? discs->black : discs->white;
    uint64_t& opponent = ply.disc == BLACK ? discs->white : discs->black;
    if (ply.isPass) {
        // A legal pass leaves both sets as they are.
        return LegalMoves(mover, opponent) == 0;
    }
    if (!IsOnBoard(ply.position.x, ply.position.y)) {
        return false;
    }
    const int32_t square = SquareAt(ply.position.x, ply.position.y);
    if (((mover | opponent) & (kOne << square)) != 0) {
        return false;
    }
    const uint64_t flips = Flips(square, mover, opponent);
    if (flips == 0) {
        return false;
    }
    // The turned discs are all the opponent's, so the XOR removes exactly those and no square ends
    // up in both sets.
    mover |= flips | (kOne << square);
    opponent ^= flips;
    return true;
}

}  // namespace checked_board
