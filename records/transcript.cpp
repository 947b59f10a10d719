/*
 * Reads a game from two-character moves, with blanks and move numbers allowed between them, and
 * writes one back in that form. ReadTranscript walks the text with a single index: MoveAt decodes
 * what stands there, AppendPly judges and plays it, and the index goes on by two. The first thing
 * that does not fit ends the reading with its line and column. The caller's game is set only when
 * the whole text has been read.
 */
#include "records/record_formats.h"

#include <utility>

#include "records/record_play.h"
#include "records/text_place.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The square or pass of two characters at `at`; false when they are neither.
bool MoveAt(const std::string& text, size_t at, int* square) {
    if (at + 1 >= text.size()) {
        return false;
    }
    const char first = Lower(text[at]);
    const char second = Lower(text[at + 1]);
    if ((first == 'p' && second == 'a') || (first == '-' && second == '-')) {
        *square = kPass;
        return true;
    }
    // The letter is the column and the digit the row, both counted from 0 for SquareAt: "f5"
    // becomes SquareAt(5, 4).
    if (first >= 'a' && first <= 'h' && second >= '1' && second <= '8') {
        *square = SquareAt(first - 'a', second - '1');
        return true;
    }
    return false;
}

// What stands where a move should: a column's letter with what follows it
// ("i9" reads better than 'i'), or the one character.
std::string NotAMove(const std::string& text, size_t at) {
    const char first = Lower(text[at]);
    const bool letter = first >= 'a' && first <= 'z';
    if (letter && at + 1 < text.size() && Printable(text[at + 1])) {
        return "'" + text.substr(at, 2) + "' is not a square";
    }
    return QuotedChar(text[at]) + " is not a square";
}

bool Fail(const std::string& text, size_t at, const std::string& what, std::string* error) {
    *error = PlaceIn(text, at) + ": " + what;
    return false;
}

}  // namespace

bool ReadTranscript(const std::string& text, GameRecord* game, std::string* error) {
    GameRecord read;
    read.start = StartPosition();
    PositionLine at = read.start;
    int number = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        if (IsDigit(text[i])) {
            // A move number of the numbered form, as "12." or "12...".
            size_t end = i;
            while (end < text.size() && IsDigit(text[end])) {
                ++end;
            }
            // Digits count as a move number only with a dot right behind them. The number itself
            // is skipped, not compared with the moves read so far.
            if (end == text.size() || text[end] != '.') {
                return Fail(text, i, QuotedChar(text[i]) + " is not a square", error);
            }
            while (end < text.size() && text[end] == '.') {
                ++end;
            }
            i = end;
            continue;
        }
        RecordMove move;
        if (!MoveAt(text, i, &move.square)) {
            return Fail(text, i, NotAMove(text, i), error);
        }
        // Counts the moves as written, so a pass that AppendPly inserts does not shift the numbers
        // in the messages.
        ++number;
        const PlyFault fault = AppendPly(move, true, &at, &read.moves);
        if (fault != PlyFault::kNone) {
            return Fail(text, i, DescribePlyFault(fault, number, move.square, at), error);
        }
        // Both a square and a pass take two characters.
        i += 2;
    }
    *game = std::move(read);
    return true;
}

// Without `passes` the text can still be read back, since ReadTranscript inserts a pass before a
// move that needs one.
std::string WriteTranscript(const GameRecord& game, bool passes) {
    std::string text;
    for (const RecordMove& move : game.moves) {
        if (move.square >= 0 && move.square < 64) {
            text += SquareName(move.square);
        } else if (passes) {
            text += "PA";
        }
    }
    return text;
}
