/*
 * Converts between boards and text so that tests can write positions as rows of x, o and dots.
 * SetBoard joins its rows and passes them to LoadBoard, which fills the cells directly; BoardText
 * produces the same format from an IBoard. The square names also serve GoogleTest, which finds
 * PrintTo by argument type when it prints a failed comparison.
 */
#include "tests/support/board_text.h"

#include <stdexcept>

namespace {

constexpr size_t kRowLength = kBoardSize + 1;  // the squares and the line feed

}  // namespace

void LoadBoard(Board* board, const std::string& text) {
    // Eight rows of nine characters make 72, so the last row needs its line feed too.
    if (text.size() != kRowLength * kBoardSize) {
        throw std::invalid_argument("a board is 8 rows of 8 squares:\n" + text);
    }
    for (int32_t y = 0; y < kBoardSize; ++y) {
        const std::string row = text.substr(y * kRowLength, kRowLength);
        // In a good row the first character outside the set is the line feed at index 8. An
        // earlier stray character gives a smaller index.
        if (row.back() != '\n' || row.find_first_not_of("xo.") != kBoardSize) {
            throw std::invalid_argument("a row is 8 of x, o and . and a line feed: " + row);
        }
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const char c = row[x];
            board->cells[Board::Index(x, y)] = c == 'x' ? BLACK : c == 'o' ? WHITE : EMPTY;
        }
    }
}

void SetBoard(Board* board, const char* const rows[kBoardSize]) {
    std::string text;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        text += rows[y];
        text += '\n';
    }
    LoadBoard(board, text);
}

std::string BoardText(const IBoard* board) {
    std::string text;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            board->GetCell(&pos, &cell);
            text += cell == BLACK ? 'x' : cell == WHITE ? 'o' : '.';
        }
        text += '\n';
    }
    return text;
}

// Nothing is checked: the name must have a column character followed by a row character.
Position Sq(const char* name) {
    return Position{name[0] - kFirstColumn, name[1] - kFirstRow};
}

std::string SquareName(const Position& pos) {
    // Squares off the board are written as coordinates, such as {9, 2}, so failure messages can
    // still show them.
    if (!IsOnBoard(pos.x, pos.y)) {
        return "{" + std::to_string(pos.x) + ", " + std::to_string(pos.y) + "}";
    }
    return SquareName(SquareAt(pos.x, pos.y));
}

void PrintTo(const Position& pos, std::ostream* os) {
    *os << SquareName(pos);
}
