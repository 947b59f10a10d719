#ifndef SORVELT_CONSOLE_BOARD_VIEW_H
#define SORVELT_CONSOLE_BOARD_VIEW_H

#include <cstdio>

#include "console/messages.h"
#include "engine/board.h"

// Where the board's picture goes, a text of the message list at a time.
class BoardSink {
  public:
    virtual void Put(Msg text) = 0;
    // True once the output has failed: the picture stops at the next row.
    virtual bool Failed() = 0;

  protected:
    ~BoardSink() = default;
};

// Draws the board as nine lines of full-width characters, marking the empty
// squares on which disc may play.
void DrawBoard(BoardSink* sink, IBoard* board, Disc disc);
// The picture written to the stream.
void PrintBoard(FILE* out, IBoard* board, Disc disc);
void PrintBoard(IBoard* board, Disc disc);

#endif
