#include "tty/board_reader.h"

#include <string_view>

namespace {

// A label and eight squares, all three bytes long, as is the header.
constexpr size_t kCharacter = 3;
constexpr size_t kLineLength = 9 * kCharacter;

}  // namespace

BoardReader::BoardReader() {
    // Taken before the output flows, so that it grows no more.
    line_.reserve(kLineLength);
}

bool BoardReader::Take(char byte) {
    if (byte == '\n') {
        return LineEnded();
    }
    if (line_.size() < kLineLength) {
        line_.push_back(byte);
    } else {
        lineTooLong_ = true;
    }
    return false;
}

bool BoardReader::LineEnded() {
    const bool whole = !lineTooLong_;
    bool completed = false;
    if (row_ >= 0) {
        if (whole && ReadRow()) {
            completed = ++row_ == 8;
            if (completed) {
                row_ = -1;
            }
        } else {
            row_ = -1;
        }
    }
    // A broken picture's line may be the header of the next.
    if (row_ < 0 && whole && line_ == kBoardHeader) {
        row_ = 0;
    }
    line_.clear();
    lineTooLong_ = false;
    return completed;
}

bool BoardReader::ReadRow() {
    const std::string_view line = line_;
    if (line.size() != kLineLength || line.substr(0, kCharacter) != kRowLabels[row_]) {
        return false;
    }
    for (int column = 0; column < 8; ++column) {
        const std::string_view cell =
            line.substr(kCharacter * static_cast<size_t>(1 + column), kCharacter);
        Disc disc = Disc::kNone;
        if (cell == kBlackDisc) {
            disc = Disc::kBlack;
        } else if (cell == kWhiteDisc) {
            disc = Disc::kWhite;
        } else if (cell != kPlayable && cell != kVacant) {
            return false;
        }
        board_[static_cast<size_t>(8 * row_ + column)] = disc;
    }
    return true;
}
