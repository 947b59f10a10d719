/*
 * Turns squares, the board and the score into the protocol's text, appending to an answer the
 * caller owns. The functions only read the board and keep nothing between calls. Rows and columns
 * are numbered from 0 in a Position and shifted to characters here, so the vertices and the
 * picture's margin agree.
 */
#include "gtp/gtp_board_text.h"

#include <cstdint>

// The position must be on the board, as nothing is checked here: x 3 and y 2 give D and the third
// row's character.
void AppendVertex(const Position& pos, GtpAnswer* text) {
    text->Append(static_cast<char>('A' + pos.x));
    text->Append(static_cast<char>(kFirstRow + pos.y));
}

void AppendBoardPicture(const IBoard& board, Disc toMove, GtpAnswer* text) {
    text->Append("\n  A B C D E F G H");
    for (int32_t y = 0; y < kBoardSize; ++y) {
        text->Append('\n');
        text->Append(static_cast<char>(kFirstRow + y));
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            // Set anew for each square, so a GetCell that writes nothing shows as a dot and not as
            // the disc before it.
            Disc cell = EMPTY;
            board.GetCell(&pos, &cell);
            text->Append(' ');
            text->Append(cell == BLACK ? 'X' : cell == WHITE ? 'O' : '.');
        }
    }
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    text->Append("\nX ");
    text->AppendNumber(black);
    text->Append(", O ");
    text->AppendNumber(white);
    // A finished game has no side to move.
    if (!board.HasLegalMove(BLACK) && !board.HasLegalMove(WHITE)) {
        text->Append(", game over");
    } else {
        // Every colour but BLACK reads as O, so toMove must be a real colour while the game goes
        // on.
        text->Append(toMove == BLACK ? ", X to move" : ", O to move");
    }
}

void AppendScore(const IBoard& board, GtpAnswer* text) {
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    if (black == white) {
        text->Append("0");
    } else {
        text->Append(black > white ? "B+" : "W+");
        // The smaller count is taken from the larger, so the number is positive: 40 black and 24
        // white give B+16.
        text->AppendNumber(black > white ? black - white : white - black);
    }
}
