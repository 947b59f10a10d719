#include "tty/transcript_builder.h"

#include <cstddef>

#include "tty/picture_move.h"

namespace {

// Every move fills a square of the sixty around the first four discs.
constexpr size_t kMostMoves = 60;

}  // namespace

Board StartBoard() {
    Board board = {};
    board[8 * 3 + 3] = board[8 * 4 + 4] = Disc::kWhite;
    board[8 * 3 + 4] = board[8 * 4 + 3] = Disc::kBlack;
    return board;
}

TranscriptBuilder::TranscriptBuilder() {
    // Taken before the output flows, so that they grow no more.
    boards_.reserve(kMostMoves + 1);
    moves_.reserve(kMostMoves);
}

bool TranscriptBuilder::Add(const Board& picture) {
    if (boards_.empty()) {
        if (picture == StartBoard()) {
            boards_.push_back(picture);
        }
        return false;
    }
    if (picture == boards_.back()) {
        return false;
    }
    const int move = MoveBetween(boards_.back(), picture);
    if (move >= 0) {
        boards_.push_back(picture);
        moves_.push_back(move);
        return true;
    }
    // Discs only ever come, so no board of the game repeats, and the
    // standard start is the first of them: a new game starts from there too.
    for (size_t k = boards_.size() - 1; k-- > 0;) {
        if (boards_[k] == picture) {
            boards_.resize(k + 1);
            moves_.resize(k);
            return true;
        }
    }
    return false;
}

void TranscriptBuilder::WriteText(std::string* text) const {
    text->clear();
    for (const int square : moves_) {
        text->push_back(static_cast<char>('a' + square % 8));
        text->push_back(static_cast<char>('1' + square / 8));
    }
    if (!moves_.empty()) {
        text->push_back('\n');
    }
}
