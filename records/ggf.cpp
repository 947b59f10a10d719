/*
 * Reads and writes games in GGF text. A scan first finds where the games open; the chosen one is
 * then split into named, unescaped values, its board is set up, and its moves are played one after
 * another on a running position, so that each is checked where it falls. Faults travel back as
 * false with a message that carries the place in the text. Writing goes the other way and escapes
 * values, so that the reader's unescaping restores them.
 */
#include "records/record_formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "records/record_play.h"
#include "records/text_place.h"

namespace {

// The character tests compare plain ranges, so neither the locale nor a byte above 0x7F, negative
// where char is signed, can upset them.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool GameOpensAt(const std::string& text, size_t at) {
    return at + 1 < text.size() && text[at] == '(' && text[at + 1] == ';';
}

bool GameClosesAt(const std::string& text, size_t at) {
    return at + 1 < text.size() && text[at] == ';' && text[at + 1] == ')';
}

// Past the ']' that closes the value opened at `open`; npos when none does.
size_t PastValue(const std::string& text, size_t open) {
    for (size_t i = open + 1; i < text.size(); ++i) {
        // A backslash hides the next character, so in "[a\]b]" the first ']' belongs to the value
        // and the second closes it.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == ']') {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Where each game's "(;" stands. A game runs to its ";)", or to the next
// "(;" outside a value when it has none, so that a game cut short does not
// swallow those after it.
std::vector<size_t> GameStarts(const std::string& text) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < text.size()) {
        if (!GameOpensAt(text, i)) {
            ++i;
            continue;
        }
        starts.push_back(i);
        // Stepping past "(;" keeps the inner loop from taking this same opening for the next
        // game's.
        i += 2;
        while (i < text.size() && !GameOpensAt(text, i)) {
            if (text[i] == '[') {
                // Values are jumped over whole, so a "(;" or ";)" inside a comment field neither
                // opens nor closes a game. An unclosed value gives npos, which min turns into the
                // end of the text: the scan stops there, and nothing after that bracket counts as
                // a game.
                i = std::min(PastValue(text, i), text.size());
            } else if (GameClosesAt(text, i)) {
                i += 2;
                break;
            } else {
                ++i;
            }
        }
    }
    return starts;
}

// One field as the text spells it, with the value already unescaped; the offset lets a fault found
// later, while playing moves, still point at its place.
struct Property {
    std::string name;
    std::string value;
    size_t at;  // of the name
};

// Reads a single game from a text that holds it. It keeps a reference to the text and the caller's
// error pointer, so both must outlive the reader.
class GameReader {
  public:
    GameReader(const std::string& text, std::string* error) : text_(text), error_(error) {}

    // Takes the offset of a "(;" and goes over the fields twice: first for the board, then for the
    // moves. A BO written after the moves therefore still sets the position they start from.
    // Everything is built in a local record, which reaches the caller only once the last move has
    // passed.
    bool Read(size_t start, GameRecord* game) {
        std::vector<Property> properties;
        if (!ReadProperties(start + 2, &properties)) {
            return false;
        }
        GameRecord read;
        read.start = StartPosition();
        const Property* board = nullptr;
        for (const Property& property : properties) {
            if (property.name != "BO") {
                continue;
            }
            if (board != nullptr) {
                return Fail(property.at, "a second BO");
            }
            board = &property;
        }
        if (board != nullptr && !ReadBoard(*board, &read.start)) {
            return false;
        }
        // The running position: PlayMove advances it with each ply, while read.start stays as the
        // game began.
        PositionLine at = read.start;
        int number = 0;
        for (const Property& property : properties) {
            if (property.name == "B" || property.name == "W") {
                if (!PlayMove(property, ++number, &at, &read.moves)) {
                    return false;
                }
            } else if (property.name != "BO") {
                // Repeated names are kept as separate entries, in the order met.
                read.fields.emplace_back(property.name, property.value);
            }
        }
        *game = std::move(read);
        return true;
    }

  private:
    // Returns false in every case, so that a caller can report and leave in one statement.
    bool Fail(size_t at, const std::string& what) {
        *error_ = PlaceIn(text_, at) + ": " + what;
        return false;
    }

    bool ReadProperties(size_t i, std::vector<Property>* properties) {
        for (;;) {
            // Taken before the blanks are skipped, so a missing ";)" is reported right behind the
            // last field and not after a run of empty lines.
            const size_t after = i;  // the last field, where its end is missing
            while (i < text_.size() && IsBlank(text_[i])) {
                ++i;
            }
            // The next game's opening ends this one too, in step with GameStarts; otherwise its
            // fields would be read into this game.
            if (i >= text_.size() || GameOpensAt(text_, i)) {
                return Fail(after, "the game ends without ';)'");
            }
            if (GameClosesAt(text_, i)) {
                return true;
            }
            if (!IsLetter(text_[i])) {
                return Fail(i, QuotedChar(text_[i]) + " does not begin a field");
            }
            Property property;
            property.at = i;
            while (i < text_.size() && IsNameChar(text_[i])) {
                property.name += text_[i++];
            }
            while (i < text_.size() && IsBlank(text_[i])) {
                ++i;
            }
            if (i >= text_.size() || text_[i] != '[') {
                return Fail(property.at, property.name + " has no value in brackets");
            }
            const size_t past = PastValue(text_, i);
            if (past == std::string::npos) {
                return Fail(i, "the value of " + property.name + " has no closing ']'");
            }
            // The range leaves out both brackets: in "B[F5]" i is 1 and past is 5, so j takes 2
            // and 3.
            for (size_t j = i + 1; j + 1 < past; ++j) {
                if (text_[j] == '\\') {
                    // Drops the backslash and keeps what follows it. This cannot step onto the
                    // closing bracket, because PastValue skips escaped characters in the same way.
                    ++j;
                }
                property.value += text_[j];
            }
            properties->push_back(std::move(property));
            i = past;
        }
    }

    // Reads the width, the 64 squares and the side to move in that order, and writes *start only
    // when all of them fit.
    bool ReadBoard(const Property& property, PositionLine* start) {
        const std::string& value = property.value;
        size_t i = 0;
        while (i < value.size() && IsBlank(value[i])) {
            ++i;
        }
        size_t sizeEnd = i;
        while (sizeEnd < value.size() && !IsBlank(value[sizeEnd])) {
            ++sizeEnd;
        }
        // Compares the whole word, so "88" or "8x" is refused, and so is an empty value.
        if (value.compare(i, sizeEnd - i, "8") != 0) {
            return Fail(property.at, "BO's board is " + QuotedText(value.substr(i, sizeEnd - i)) +
                                         " squares wide, not 8");
        }
        uint64_t black = 0;
        uint64_t white = 0;
        int squares = 0;
        // Starting at the end of the width lets blanks fall anywhere among the squares. The loop
        // stops at the 64th mark with i just behind it, where the side to move is looked for.
        for (i = sizeEnd; i < value.size() && squares < 64; ++i) {
            const char c = value[i];
            if (IsBlank(c)) {
                continue;
            }
            if (c == '*' || c == 'X' || c == 'x') {
                // The count of squares read so far is also the bit number of the next one, the
                // same numbering that WriteGgf walks when it writes the board.
                black |= Bit(squares);
            } else if (c == 'O' || c == 'o') {
                white |= Bit(squares);
            } else if (c != '-' && c != '.') {
                return Fail(property.at, "BO's square " + SquareName(squares) + " is " +
                                             QuotedChar(c) + ", not -, * or O");
            }
            ++squares;
        }
        if (squares < 64) {
            return Fail(property.at, "BO has " + std::to_string(squares) + " squares, not 64");
        }
        while (i < value.size() && IsBlank(value[i])) {
            ++i;
        }
        // A blank stands in when the value has run out, and fails the test below like any other
        // wrong character.
        const char side = i < value.size() ? value[i] : ' ';
        const bool blackSide = side == '*' || side == 'X' || side == 'x';
        if (!blackSide && side != 'O' && side != 'o') {
            return Fail(property.at, "BO names no side to move (* or O) after its squares");
        }
        for (++i; i < value.size(); ++i) {
            if (!IsBlank(value[i])) {
                return Fail(property.at, "BO has more after the side to move");
            }
        }
        start->blackToMove = blackSide;
        // A PositionLine stores discs by who is to move and not by colour, so the two sets swap
        // when white begins.
        start->board.player = blackSide ? black : white;
        start->board.opponent = blackSide ? white : black;
        return true;
    }

    // Plays one B or W field on *at and appends it to *moves. The two must advance together, since
    // the next move is judged against the position this one leaves.
    bool PlayMove(const Property& property, int number, PositionLine* at,
                  std::vector<RecordMove>* moves) {
        const std::string named = "move " + std::to_string(number);
        std::string parts[3];
        // Counts parts and not slashes: "F5/1.5/3.2" ends at 3, and one more slash makes it 4 and
        // fails before parts is indexed again.
        size_t count = 1;
        for (char c : property.value) {
            if (c != '/') {
                parts[count - 1] += c;
            } else if (++count > 3) {
                return Fail(property.at, named + " " + QuotedText(property.value) +
                                             " has more than a square, an evaluation and a time");
            }
        }
        RecordMove move;
        if (!ReadSquare(Trimmed(parts[0]), &move.square)) {
            return Fail(property.at,
                        named + ": " + QuotedText(parts[0]) + " is neither a square nor PA");
        }
        if (!ReadNumber(parts[1], &move.hasEval, &move.eval)) {
            return Fail(property.at,
                        named + ": the evaluation " + QuotedText(parts[1]) + " is not a number");
        }
        if (!ReadNumber(parts[2], &move.hasSeconds, &move.seconds)) {
            return Fail(property.at,
                        named + ": the time " + QuotedText(parts[2]) + " is not a number");
        }
        const bool black = property.name == "B";
        // The colour named must be the one to move, unless that side has no move, when the missing
        // pass is put in first. In a finished game neither side could move, so no pass is added
        // and the ply goes straight on to AppendPly.
        if (black != at->blackToMove && !GameOver(*at)) {
            if (HasMove(*at)) {
                return Fail(property.at, named + " (" + SquareName(move.square) + ") is " +
                                             SideName(black) + "'s, but " +
                                             SideName(at->blackToMove) + " is to move");
            }
            // A default RecordMove is a pass without evaluation or time.
            moves->push_back(RecordMove{});
            *at = AfterPly(*at, kPass);
        }
        const PlyFault fault = AppendPly(move, false, at, moves);
        if (fault != PlyFault::kNone) {
            // The position is described after any pass put in above, so the message speaks of the
            // side that was to make this move.
            return Fail(property.at, DescribePlyFault(fault, number, move.square, *at));
        }
        return true;
    }

    static std::string Trimmed(const std::string& part) {
        size_t begin = 0;
        size_t end = part.size();
        while (begin < end && IsBlank(part[begin])) {
            ++begin;
        }
        while (end > begin && IsBlank(part[end - 1])) {
            --end;
        }
        return part.substr(begin, end - begin);
    }

    // Expects a part already trimmed; anything but two characters is refused before they are
    // looked at.
    static bool ReadSquare(const std::string& part, int* square) {
        if (part.size() != 2) {
            return false;
        }
        const char column = static_cast<char>(part[0] | 0x20);
        // Folding with 0x20 makes "PA", "pa" and mixed spellings one case, and lets "F5" and "f5"
        // share the range check below.
        if (column == 'p' && (part[1] | 0x20) == 'a') {
            *square = kPass;
            return true;
        }
        if (column < 'a' || column > 'h' || part[1] < '1' || part[1] > '8') {
            return false;
        }
        *square = SquareAt(column - 'a', part[1] - '1');
        return true;
    }

    // An empty part is no number; any other must be one whole and finite.
    static bool ReadNumber(const std::string& part, bool* has, double* number) {
        const std::string trimmed = Trimmed(part);
        *has = !trimmed.empty();
        if (!*has) {
            return true;
        }
        const char* begin = trimmed.data();
        const char* end = begin + trimmed.size();
        // from_chars takes a minus sign but no plus, so a leading '+' is stepped over here; a lone
        // "+" then leaves nothing to read and is refused.
        if (*begin == '+') {
            ++begin;
        }
        const auto read = std::from_chars(begin, end, *number);
        // Demanding that the reading stops at the end refuses "3.2s", and isfinite refuses the
        // "inf" and "nan" that from_chars accepts.
        return begin != end && read.ec == std::errc() && read.ptr == end && std::isfinite(*number);
    }

    const std::string& text_;
    std::string* error_;
};

// The inverse of the unescaping in ReadProperties: "a]b" becomes "a\]b". The backslash needs
// escaping as well, or one at the end of a value would hide its closing bracket.
std::string Escaped(const std::string& value) {
    std::string escaped;
    for (char c : value) {
        if (c == ']' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// BO, B and W are refused although well spelled: a field so named would be read back as a board or
// a move.
bool IsGgfName(const std::string& name) {
    if (name.empty() || !IsLetter(name[0]) || name == "BO" || name == "B" || name == "W") {
        return false;
    }
    for (char c : name) {
        if (!IsNameChar(c)) {
            return false;
        }
    }
    return true;
}

// The shortest text that reads back as the same number.
std::string NumberText(double number) {
    char text[64];
    // to_chars writes no terminating zero, so the end it returns sets the length. Without a
    // precision it picks the shortest form, and 64 characters are ample for a double.
    const auto written = std::to_chars(text, text + sizeof text, number);
    return std::string(text, written.ptr);
}

}  // namespace

bool ReadGgf(const std::string& text, int index, GameRecord* game, std::string* error) {
    const std::vector<size_t> starts = GameStarts(text);
    // Testing index < 1 first keeps a negative number from turning into a huge size_t in the
    // comparison.
    if (index < 1 || static_cast<size_t>(index) > starts.size()) {
        *error = "the text holds " + std::to_string(starts.size()) +
                 (starts.size() == 1 ? " GGF game" : " GGF games") + ", so no game " +
                 std::to_string(index);
        return false;
    }
    return GameReader(text, error).Read(starts[index - 1], game);
}

int CountGgfGames(const std::string& text) {
    return static_cast<int>(GameStarts(text).size());
}

std::string WriteGgf(const GameRecord& game) {
    std::string text = "(;";
    for (const auto& field : game.fields) {
        if (IsGgfName(field.first)) {
            text += field.first + "[" + Escaped(field.second) + "]";
        }
    }
    // Works from the colours, since player and opponent depend on who is to move.
    const uint64_t black = BlackDiscs(game.start);
    const uint64_t white = WhiteDiscs(game.start);
    text += "BO[8 ";
    for (int s = 0; s < 64; ++s) {
        text += (black & Bit(s)) ? '*' : (white & Bit(s)) ? 'O' : '-';
    }
    text += game.start.blackToMove ? " *]" : " O]";
    // A RecordMove carries no colour, so it follows from the start and flips with each ply. Passes
    // must therefore be among the moves; a missing one would give every later move the wrong
    // letter.
    bool blackMoves = game.start.blackToMove;
    for (const RecordMove& move : game.moves) {
        text += blackMoves ? "B[" : "W[";
        // Any value outside 0 to 63, kPass among them, is written as a pass.
        text += move.square >= 0 && move.square < 64 ? SquareName(move.square) : "PA";
        if (move.hasEval || move.hasSeconds) {
            // The slash is needed even when only a time is known: "F5//3.2" keeps the time in the
            // third part, while "F5/3.2" would read back as an evaluation.
            text += "/" + (move.hasEval ? NumberText(move.eval) : "");
        }
        if (move.hasSeconds) {
            text += "/" + NumberText(move.seconds);
        }
        text += "]";
        blackMoves = !blackMoves;
    }
    return text + ";)";
}
