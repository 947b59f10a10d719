/*
 * Finds a move by playing it: takes the one square that was filled, puts that disc on a copy of
 * the earlier board, turns what it outflanks, and accepts the square only if the copy then equals
 * the later board.
 */
#include "tty/picture_move.h"

#include <cstddef>

namespace {

Disc& At(Board& board, int row, int column) {
    return board[static_cast<size_t>(8 * row + column)];
}

// Turns the discs that a disc of `own` on the square outflanks; false when it
// outflanks none.
bool TurnOutflanked(Board* board, int square, Disc own) {
    constexpr int kDirections[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                       {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    bool turned = false;
    for (const auto& step : kDirections) {
        int row = square / 8 + step[0];
        int column = square % 8 + step[1];
        int between = 0;
        auto inside = [&] { return row >= 0 && row < 8 && column >= 0 && column < 8; };
        while (inside() && At(*board, row, column) != Disc::kNone &&
               At(*board, row, column) != own) {
            row += step[0];
            column += step[1];
            ++between;
        }
        // A run turns only when a disc of the same colour closes it, not the edge or an empty
        // square.
        if (between == 0 || !inside() || At(*board, row, column) != own) {
            continue;
        }
        // Steps back from the closing disc. At the standard start, black on 37 meets white on 36
        // and black on 35, so 36 turns.
        for (; between > 0; --between) {
            row -= step[0];
            column -= step[1];
            At(*board, row, column) = own;
        }
        turned = true;
    }
    return turned;
}

}  // namespace

int MoveBetween(const Board& before, const Board& after) {
    int placed = -1;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == Disc::kNone && after[i] != Disc::kNone) {
            if (placed >= 0) {
                return -1;
            }
            placed = static_cast<int>(i);
        }
    }
    if (placed < 0) {
        return -1;
    }
    Board played = before;
    const Disc own = after[static_cast<size_t>(placed)];
    played[static_cast<size_t>(placed)] = own;
    return TurnOutflanked(&played, placed, own) && played == after ? placed : -1;
}
