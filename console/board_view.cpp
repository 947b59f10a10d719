#include "console/board_view.h"

#include "console/messages.h"

namespace {

const Msg kRowLabels[kBoardSize] = {Msg::kRow1, Msg::kRow2, Msg::kRow3, Msg::kRow4,
                                    Msg::kRow5, Msg::kRow6, Msg::kRow7, Msg::kRow8};

Msg Glyph(IBoard* board, const Position* pos, Disc disc) {
    Disc cell = EMPTY;
    board->GetCell(pos, &cell);
    if (cell == BLACK) {
        return Msg::kBlackDisc;
    }
    if (cell == WHITE) {
        return Msg::kWhiteDisc;
    }
    return board->CanPlace(pos, disc) ? Msg::kPlayable : Msg::kVacant;
}

}  // namespace

void PrintBoard(FILE* out, IBoard* board, Disc disc) {
    std::fputs(Text(Msg::kBoardHeader), out);
    for (int32_t y = 0; y < kBoardSize; ++y) {
        if (std::ferror(out)) {
            return;  // the caller reports the failed write; no retries
        }
        std::fputs(Text(kRowLabels[y]), out);
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            std::fputs(Text(Glyph(board, &pos, disc)), out);
        }
        std::fputs(Text(Msg::kRowEnd), out);
    }
}

void PrintBoard(IBoard* board, Disc disc) {
    PrintBoard(stdout, board, disc);
}
