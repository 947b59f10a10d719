/*
 * Turns a position into a line of text and back. The text goes by colour and the board by side to
 * move, so both directions work through a black and a white set, and blackToMove says which of
 * them is the player's. Parsing writes to *position after its last check, so a refused line leaves
 * it as it was.
 */
#include "tools/position_line.h"

bool ParsePositionLine(const std::string& text, PositionLine* position, std::string* error) {
    std::string line = text;
    // A line that lacks its side to move also loses the space after the squares here; it is then
    // 64 long and fails the length test below.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
    uint64_t black = 0;
    uint64_t white = 0;
    size_t i = 0;
    for (; i < line.size() && i < 64; ++i) {
        const char c = line[i];
        if (c == 'X' || c == 'x' || c == '*') {
            black |= Bit(static_cast<int>(i));
        } else if (c == 'O' || c == 'o') {
            white |= Bit(static_cast<int>(i));
        } else if (c != '-' && c != '.') {
            *error = "square " + std::to_string(i + 1) + " is '" + std::string(1, c) +
                     "'; a square is X or * (black), O (white), - or . (empty)";
            return false;
        }
    }
    if (i < 64) {
        *error = "only " + std::to_string(i) + " squares; a position has 64";
        return false;
    }
    // The length comes first, so that line[64] and line[65] exist when they are read: 64 squares,
    // a space and one letter make 66.
    if (line.size() != 66 || line[64] != ' ') {
        *error = "the 64 squares must be followed by a space and the side to move, X or O";
        return false;
    }
    const char side = line[65];
    if (side != 'X' && side != 'x' && side != '*' && side != 'O' && side != 'o') {
        *error = "the side to move is '" + std::string(1, side) + "'; it must be X or O";
        return false;
    }
    position->blackToMove = side != 'O' && side != 'o';
    position->board.player = position->blackToMove ? black : white;
    position->board.opponent = position->blackToMove ? white : black;
    return true;
}

std::string FormatPositionLine(const PositionLine& position) {
    const uint64_t black = position.blackToMove ? position.board.player : position.board.opponent;
    const uint64_t white = position.blackToMove ? position.board.opponent : position.board.player;
    std::string line;
    for (int s = 0; s < 64; ++s) {
        line += (black & Bit(s)) ? 'X' : (white & Bit(s)) ? 'O' : '-';
    }
    line += position.blackToMove ? " X" : " O";
    return line;
}
