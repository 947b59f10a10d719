/*
 * Draws a board row by row as a series of messages put into a sink, which decides where the text
 * goes. PrintBoard supplies a sink over a C stream, standard output unless another is given.
 */
#include "console/board_view.h"

#include "console/messages.h"

namespace {

const Msg kRowLabels[kBoardSize] = {Msg::kRow1, Msg::kRow2, Msg::kRow3, Msg::kRow4,
                                    Msg::kRow5, Msg::kRow6, Msg::kRow7, Msg::kRow8};

// Only a square without a disc is tested for a legal move, so the marks for playable squares
// depend on the colour passed in.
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

void DrawBoard(BoardSink* sink, IBoard* board, Disc disc) {
    sink->Put(Msg::kBoardHeader);
    for (int32_t y = 0; y < kBoardSize; ++y) {
        // Checked once a row: after a failure the current row is still finished, then drawing
        // stops.
        if (sink->Failed()) {
            return;  // the caller reports the failed write; no retries
        }
        sink->Put(kRowLabels[y]);
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            sink->Put(Glyph(board, &pos, disc));
        }
        sink->Put(Msg::kRowEnd);
    }
}

void PrintBoard(FILE* out, IBoard* board, Disc disc) {
    struct StreamSink final : BoardSink {
        explicit StreamSink(FILE* stream) : out(stream) {}
        void Put(Msg text) override { std::fputs(Text(text), out); }
        // The stream's error flag stays set until cleared, so a failure within a row is still seen
        // here.
        bool Failed() override { return std::ferror(out) != 0; }
        FILE* out;
    } sink(out);
    DrawBoard(&sink, board, disc);
}

void PrintBoard(IBoard* board, Disc disc) {
    PrintBoard(stdout, board, disc);
}
