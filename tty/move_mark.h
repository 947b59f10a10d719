#ifndef SORVELT_TTY_MOVE_MARK_H
#define SORVELT_TTY_MOVE_MARK_H

#include <string>
#include <string_view>

// Shows the disc just placed in reverse video on the board pictures of the
// game's converted output. A board whose only change from the one before is
// one disc on an empty square and at least one disc turned to its colour
// shows a move; an undo, a redo, a pass, a redraw or a new game does not.
// The game announces a redo just before its board, which tells a redone
// move from one just played.
class MoveMark {
  public:
    // Around the placed disc; 27 turns off the reverse video alone.
    static constexpr std::string_view kOn = "\x1b[7m";
    static constexpr std::string_view kOff = "\x1b[27m";

    // A board's text at most, in UTF-8: nine lines of nine characters.
    static constexpr size_t kLongestHeld = 9 * (9 * 3 + 1);

    MoveMark();

    // Appends utf8 (whole characters) to out. From a disc that may be the
    // placed one to the end of its board, the text is held back: only the
    // rest of the board can tell whether it is.
    void Append(std::string_view utf8, std::string* out);

    bool Holding() const { return holding_; }
    // Which board the text is in: how many have begun.
    unsigned Boards() const { return boards_; }

    // Appends what is held back, unmarked: the rest of its board is late or
    // will not come. The board is still read, for the next one.
    void Release(std::string* out);

  private:
    enum Square : char { kEmpty, kBlack, kWhite };

    void Board(std::string_view c, std::string* out);
    void Cell(Square now, std::string* out);
    void BoardEnded(std::string* out);
    void Abandon(std::string* out);
    bool CanStillMark() const;
    void Line(std::string_view c);

    // The line so far, as long as it can still be one of the dialogue's
    // lines that matter here.
    std::string line_;
    bool lineTooLong_ = false;
    bool afterRedo_ = false;  // the last whole line announced a redo

    unsigned boards_ = 0;
    // Within a board: the row (-1 outside one) and the column, -1 before
    // the row's label and 8 before its line feed.
    int row_ = -1;
    int column_ = -1;
    Square now_[64] = {};
    Square before_[64] = {};
    bool haveBefore_ = false;

    // What the board read so far says of a move.
    bool markable_ = false;
    int placed_ = -1;
    int filled_ = 0;
    bool emptied_ = false;
    int turnedTo_[3] = {};  // discs turned, by their new colour

    bool holding_ = false;
    std::string held_;  // starts with the placed disc
};

#endif
