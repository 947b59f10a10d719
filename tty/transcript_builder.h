#ifndef SORVELT_TTY_TRANSCRIPT_BUILDER_H
#define SORVELT_TTY_TRANSCRIPT_BUILDER_H

#include <string>
#include <vector>

#include "tty/board_picture.h"

// The moves of the game as it stands, from the board pictures the game draws
// one after another. A picture that is the last one and a move is that move;
// one that is an earlier board of the game takes the game back to it (an
// undo), and the moves after it are gone until pictures show them again (a
// redo). A picture equal to the last (a pass, a redraw) changes nothing, nor
// does one that is none of these. The game counts from the first picture of
// the standard start; passes are not moves.
class TranscriptBuilder {
  public:
    TranscriptBuilder();

    // True when the picture changed the moves.
    bool Add(const Board& picture);

    // Squares 8 * row + column, in the order played.
    const std::vector<int>& Moves() const { return moves_; }

    // The moves in the transcript's form, "f5d6c3" and a line feed; nothing
    // for a game without a move.
    void WriteText(std::string* text) const;

  private:
    std::vector<Board> boards_;  // the start, then the board after each move
    std::vector<int> moves_;
};

// d5 and e4 black, d4 and e5 white.
Board StartBoard();

#endif
