/*
 * Converts between a line of text and a position. ReadPositionLine gathers the discs by colour and
 * assigns them to player and opponent only once the side to move is known; ParsePositionLine wraps
 * it and turns a fault into a sentence. FormatPositionLine goes the other way, undoing that
 * assignment through BlackDiscs and WhiteDiscs.
 */
#include "ai/search/position_line.h"

namespace {

bool IsBlack(char c) {
    return c == 'X' || c == 'x' || c == '*';
}

bool IsWhite(char c) {
    return c == 'O' || c == 'o';
}

// Always returns false, so that the reader can record a fault and give up in one statement.
bool Fail(PositionLineFault::Kind kind, int squares, char found, PositionLineFault* fault) {
    fault->kind = kind;
    fault->squares = squares;
    fault->found = found;
    return false;
}

}  // namespace

bool ReadPositionLine(const char* text, size_t size, PositionLine* position,
                      PositionLineFault* fault) {
    // Only the end is trimmed: a leading blank is a bad square. A line of 64 squares and a space
    // shrinks to 64 characters here and fails later as kNoSide.
    while (size > 0 &&
           (text[size - 1] == '\r' || text[size - 1] == ' ' || text[size - 1] == '\t')) {
        --size;
    }
    uint64_t black = 0;
    uint64_t white = 0;
    size_t i = 0;
    for (; i < size && i < 64; ++i) {
        const char c = text[i];
        if (IsBlack(c)) {
            black |= Bit(static_cast<int>(i));
        } else if (IsWhite(c)) {
            white |= Bit(static_cast<int>(i));
        } else if (c != '-' && c != '.') {
            return Fail(PositionLineFault::kBadSquare, static_cast<int>(i), c, fault);
        }
    }
    if (i < 64) {
        return Fail(PositionLineFault::kTooFewSquares, static_cast<int>(i), 0, fault);
    }
    // Squares fill 0 to 63, the space is at 64 and the side at 65, so exactly 66 characters must
    // remain. The size is tested first, which keeps the reads of text[64] and text[65] within the
    // text.
    if (size != 66 || text[64] != ' ') {
        return Fail(PositionLineFault::kNoSide, 64, 0, fault);
    }
    const char side = text[65];
    if (!IsBlack(side) && !IsWhite(side)) {
        return Fail(PositionLineFault::kBadSide, 64, side, fault);
    }
    // The position is written only after the last check, so a failed read leaves the caller's
    // value as it was.
    position->blackToMove = IsBlack(side);
    position->board.player = position->blackToMove ? black : white;
    position->board.opponent = position->blackToMove ? white : black;
    *fault = PositionLineFault();
    return true;
}

std::string DescribeFault(const PositionLineFault& fault) {
    switch (fault.kind) {
        case PositionLineFault::kBadSquare:
            // For a bad square, `squares` is its index from 0: a wrong character at index 8 (a2)
            // is reported as square 9.
            return "square " + std::to_string(fault.squares + 1) + " is '" +
                   std::string(1, fault.found) +
                   "'; a square is X or * (black), O (white), - or . (empty)";
        case PositionLineFault::kTooFewSquares:
            return "only " + std::to_string(fault.squares) + " squares; a position has 64";
        case PositionLineFault::kNoSide:
            return "the 64 squares must be followed by a space and the side to move, X or O";
        case PositionLineFault::kBadSide:
            return "the side to move is '" + std::string(1, fault.found) + "'; it must be X or O";
        case PositionLineFault::kNone:
            break;
    }
    return "";
}

bool ParsePositionLine(const std::string& text, PositionLine* position, std::string* error) {
    PositionLineFault fault;
    if (ReadPositionLine(text.data(), text.size(), position, &fault)) {
        return true;
    }
    *error = DescribeFault(fault);
    return false;
}

uint64_t BlackDiscs(const PositionLine& position) {
    return position.blackToMove ? position.board.player : position.board.opponent;
}

uint64_t WhiteDiscs(const PositionLine& position) {
    return position.blackToMove ? position.board.opponent : position.board.player;
}

std::string FormatPositionLine(const PositionLine& position) {
    const uint64_t black = BlackDiscs(position);
    const uint64_t white = WhiteDiscs(position);
    std::string line;
    for (int s = 0; s < 64; ++s) {
        line += (black & Bit(s)) ? 'X' : (white & Bit(s)) ? 'O' : '-';
    }
    line += position.blackToMove ? " X" : " O";
    return line;
}
