#include "tests/support/board_text.h"

#include <stdexcept>

void SetBoard(Board* board, const char* const rows[8]) {
    for (int y = 0; y < 8; ++y) {
        const std::string row = rows[y];
        if (row.size() != 8) {
            throw std::invalid_argument("a row needs 8 squares: " + row);
        }
        for (int x = 0; x < 8; ++x) {
            const char c = row[x];
            board->cells[Board::Index(x, y)] = c == 'x' ? BLACK : c == 'o' ? WHITE : EMPTY;
        }
    }
}

std::string BoardText(IBoard* board) {
    std::string text;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            board->GetCell(&pos, &cell);
            text += cell == BLACK ? 'x' : cell == WHITE ? 'o' : '.';
        }
        text += '\n';
    }
    return text;
}

Position Sq(const char* name) {
    return Position{name[0] - 'a', name[1] - '1'};
}

std::string SqName(const Position& pos) {
    return std::string(1, static_cast<char>('a' + pos.x)) + static_cast<char>('1' + pos.y);
}
