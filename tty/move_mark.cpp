/*
 * Passes converted text through one character at a time while following its lines; a header line
 * starts a board, whose squares are compared with those of the board before. From a candidate disc
 * on, the text gathers in held_ until the board ends or something rules the move out, and then
 * goes out with or without the escapes. A completed board becomes the one the next is compared
 * with.
 */
#include "tty/move_mark.h"

#include "tty/board_picture.h"

namespace {

constexpr std::string_view kRedoDone = "一手Redoしました";

constexpr size_t kLongestLine = kBoardHeader.size() > kRedoDone.size() ? kBoardHeader.size()
                                                                       : kRedoDone.size();

size_t CharacterLength(unsigned char lead) {
    // A lead byte of 0xE2 gives 3. A stray continuation byte counts as 1, so Append still moves
    // forward.
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

MoveMark::MoveMark() {
    // Taken before the output flows, so that it grows no more.
    line_.reserve(kLongestLine);
    held_.reserve(kLongestHeld);
}

void MoveMark::Append(std::string_view utf8, std::string* out) {
    for (size_t at = 0; at < utf8.size();) {
        const std::string_view c =
            utf8.substr(at, CharacterLength(static_cast<unsigned char>(utf8[at])));
        at += c.size();
        if (row_ >= 0) {
            Board(c, out);
        } else {
            out->append(c);
        }
        // Comes after the output step, so the header's own line feed goes out as ordinary text and
        // Board first sees the label of row 0.
        Line(c);
    }
}

void MoveMark::Release(std::string* out) {
    out->append(held_);
    held_.clear();
    holding_ = false;
    // Keeps the rest of this board from being held again; the next header decides afresh.
    markable_ = false;
}

// One character inside a board: where it belongs, and out or held back.
void MoveMark::Board(std::string_view c, std::string* out) {
    bool fits = false;
    if (column_ < 0) {
        fits = c == kRowLabels[row_];
    } else if (column_ < 8) {
        const bool black = c == kBlackDisc;
        const bool white = c == kWhiteDisc;
        fits = black || white || c == kPlayable || c == kVacant;
        if (fits) {
            // Runs before the append below, so that a newly placed disc is itself the first text
            // in held_.
            Cell(black ? kBlack : white ? kWhite : kEmpty, out);
        }
    } else {
        fits = c == "\n";
    }
    if (!fits) {
        Abandon(out);
        out->append(c);
        return;
    }
    (Holding() ? held_ : *out).append(c);
    if (column_ < 8) {
        ++column_;
    } else {
        column_ = -1;
        if (++row_ == 8) {
            BoardEnded(out);
        }
    }
}

// Weighs the square in column_ of row_ against the board before.
void MoveMark::Cell(Square now, std::string* out) {
    const int square = 8 * row_ + column_;
    now_[square] = now;
    const Square before = before_[square];
    if (before == kEmpty && now != kEmpty) {
        if (++filled_ == 1) {
            placed_ = square;
        }
    } else if (before != kEmpty && now == kEmpty) {
        emptied_ = true;
    } else if (before != now) {
        ++turnedTo_[now];
    }
    if (!CanStillMark()) {
        Release(out);
    } else if (placed_ == square) {
        holding_ = true;
    }
}

bool MoveMark::CanStillMark() const {
    if (!markable_ || filled_ > 1 || emptied_) {
        return false;
    }
    if (placed_ < 0) {
        return true;
    }
    // A move turns discs to its own colour only: with black placed, a single square gone from
    // black to white rules it out, whether read before or after the placed disc.
    const Square other = now_[placed_] == kBlack ? kWhite : kBlack;
    return turnedTo_[other] == 0;
}

void MoveMark::BoardEnded(std::string* out) {
    // Holding() is tested first: it implies that placed_ is set, which makes it a valid index.
    if (Holding() && CanStillMark() && turnedTo_[now_[placed_]] > 0) {
        // The black disc's size serves for either colour, so both must take the same number of
        // bytes.
        const size_t disc = kBlackDisc.size();
        out->append(kOn);
        out->append(held_, 0, disc);
        out->append(kOff);
        out->append(held_, disc, std::string::npos);
        held_.clear();
        holding_ = false;
    } else {
        Release(out);
    }
    for (int i = 0; i < 64; ++i) {
        before_[i] = now_[i];
    }
    haveBefore_ = true;
    row_ = -1;
}

// Not a board after all: nothing to compare the next one with.
void MoveMark::Abandon(std::string* out) {
    Release(out);
    haveBefore_ = false;
    row_ = -1;
}

// Follows the lines, for the header that starts a board and the redo
// announced before one.
void MoveMark::Line(std::string_view c) {
    if (c != "\n") {
        if (line_.size() + c.size() <= kLongestLine) {
            line_.append(c);
        } else {
            lineTooLong_ = true;
        }
        return;
    }
    const bool whole = !lineTooLong_;
    if (whole && row_ < 0 && line_ == kBoardHeader) {
        ++boards_;
        row_ = 0;
        column_ = -1;
        markable_ = haveBefore_ && !afterRedo_;
        placed_ = -1;
        filled_ = 0;
        emptied_ = false;
        turnedTo_[kEmpty] = turnedTo_[kBlack] = turnedTo_[kWhite] = 0;
    }
    // Set after the header check, which needs the verdict on the line before it; any other line in
    // between clears the redo.
    afterRedo_ = whole && line_ == kRedoDone;
    line_.clear();
    lineTooLong_ = false;
}
