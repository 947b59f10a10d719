/*
 * Converts between the protocol's text and squares, numbers and moves. Reading a move splits it at
 * its slashes, then hands the first part to the square parser and the other two to the number
 * parser. The parsers report unfit text by returning false, and their end-of-text checks refuse
 * trailing characters.
 */
#include "nboard/nboard_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool ParseSquare(const std::string& text, int* square) {
    if (text == "PA" || text == "pa" || text == "Pa" || text == "pA") {
        *square = kPass;
        return true;
    }
    if (text.size() != 2) {
        return false;
    }
    // Setting bit 0x20 folds 'F' (0x46) to 'f' (0x66), so one range check serves both cases.
    const char column = static_cast<char>(text[0] | 0x20);
    const char row = text[1];
    if (column < 'a' || column > 'h' || row < '1' || row > '8') {
        return false;
    }
    *square = SquareAt(column - 'a', row - '1');
    return true;
}

// A finite number and nothing else; an empty part is no number at all.
bool ParseNumber(const std::string& text, bool* present, double* value) {
    *present = !text.empty();
    if (text.empty()) {
        return true;
    }
    char* end = nullptr;
    errno = 0;
    *value = std::strtod(text.c_str(), &end);
    // strtod also accepts "inf" and "nan", and stops at the first character it cannot use, so
    // "1.5x" fails on end.
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(*value);
}

}  // namespace

std::string MoveName(int square) {
    if (square < 0 || square >= 64) {
        return "PA";
    }
    return std::string{static_cast<char>('A' + ColumnOf(square)),
                       static_cast<char>('1' + RowOf(square))};
}

std::string DiscText(double value) {
    // Without this, -0.004 would print as "-0.00"; anything nearer zero than 0.005 becomes plain
    // 0.
    if (std::fabs(value) < 0.005) {
        value = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

bool ParseMoveText(const std::string& text, RecordMove* move) {
    std::string parts[3];
    size_t count = 0;
    for (char c : text) {
        if (c == '/') {
            // A third slash fails here, before count could index past parts[2].
            if (++count == 3) {
                return false;
            }
        } else {
            parts[count].push_back(c);
        }
    }
    RecordMove read;
    if (!ParseSquare(parts[0], &read.square) || !ParseNumber(parts[1], &read.hasEval, &read.eval) ||
        !ParseNumber(parts[2], &read.hasSeconds, &read.seconds) ||
        (read.hasSeconds && read.seconds < 0)) {
        return false;
    }
    *move = read;
    return true;
}

bool ParseWhole(const std::string& text, long* value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long read = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) {
        return false;
    }
    *value = read;
    return true;
}
