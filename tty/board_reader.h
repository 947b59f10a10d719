#ifndef SORVELT_TTY_BOARD_READER_H
#define SORVELT_TTY_BOARD_READER_H

#include <cstddef>
#include <string>

#include "tty/board_picture.h"

// Finds the board pictures in the game's text, UTF-8, a byte at a time as it
// arrives. A picture counts once its last row's line feed has come; a line
// that does not fit where it stands drops the picture begun.
class BoardReader {
  public:
    BoardReader();

    // True when the byte completes a picture, which Picture() then shows.
    bool Take(char byte);
    const Board& Picture() const { return board_; }

  private:
    bool LineEnded();
    bool ReadRow();

    // The line so far, while it is short enough to be one of the picture's.
    std::string line_;
    bool lineTooLong_ = false;
    int row_ = -1;  // the next row of the picture; -1 outside one
    Board board_ = {};
};

#endif
