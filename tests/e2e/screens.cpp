/*
 * Reads the pictures of the board back out of the program's UTF-8 output and checks them against
 * the rules of the engine. Screens cuts the text into pictures, and CheckPlay takes them in order:
 * each must be right in itself, with its marks and counts, and must follow from the one before by
 * a turn, an undo or a redo. Both report trouble as text, and an empty text means none was found.
 */
#include "tests/e2e/screens.h"

#include "engine/board.h"
#include "engine/move_record.h"
#include "tests/support/board_text.h"

namespace {

const std::string kHeader = "　ＡＢＣＤＥＦＧＨ";
const std::string kGameOver = "ゲームが終わりました";
constexpr size_t kGlyphBytes = 3;  // every label and glyph, in UTF-8

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A last line without a newline is left out.
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    return lines;
}

// A moment of the game: the board and whose turn it is (EMPTY: over).
struct Moment {
    std::string cells;
    Disc colour;
    bool operator==(const Moment& o) const { return cells == o.cells && colour == o.colour; }
};

Board Loaded(const std::string& cells) {
    Board board;
    LoadBoard(&board, cells);
    return board;
}

// Who moves after a move of `mover` that left `board`.
Disc NextAfterMove(const Board& board, Disc mover) {
    const Disc other = Opponent(mover);
    if (!board.HasLegalMove(other) && !board.HasLegalMove(mover)) {
        return EMPTY;
    }
    // The opponent gets the turn even without a legal move: the pass is a moment of its own, which
    // FollowsByOneTurn accepts separately.
    return other;
}

// Whether `after` comes from `before` by one turn: a legal move, or a pass
// when the colour has none.
bool FollowsByOneTurn(const Moment& before, const Moment& after) {
    if (before.colour == EMPTY) {
        return false;
    }
    Board board = Loaded(before.cells);
    uint32_t count = 0;
    Position* moves = nullptr;
    board.ListLegalMoves(before.colour, &count, &moves);
    // A pass leaves the discs alone and changes only the colour, and it counts only when there was
    // no legal move.
    bool follows = count == 0 && after == Moment{before.cells, Opponent(before.colour)};
    for (uint32_t i = 0; i < count && !follows; ++i) {
        // Each move is tried on a fresh board, as ApplyMove changes the one it is given. The
        // object it returns belongs to the caller and is deleted at once.
        Board trial = Loaded(before.cells);
        delete trial.ApplyMove(&moves[i], before.colour);
        follows = after == Moment{BoardText(&trial), NextAfterMove(trial, before.colour)};
    }
    delete[] moves;
    return follows;
}

std::string CountsOf(const Board& board, bool split) {
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    if (split) {
        return "● " + std::to_string(black) + "\n○ " + std::to_string(white);
    }
    return "● " + std::to_string(black) + " / ○ " + std::to_string(white);
}

// The marks and the counts of one picture.
std::string CheckPicture(const Screen& s) {
    const Board board = Loaded(s.cells);
    const Disc colour = ColourOf(s);
    // The heading must name a player or say that the game is over. Once this has passed, EMPTY
    // below can only mean a finished game.
    if (colour == EMPTY && !IsGameOver(s)) {
        return "no turn named: " + s.heading;
    }
    std::string legal;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            // The game-over pictures are drawn for black, who cannot move.
            legal += board.CanPlace(&pos, colour == EMPTY ? BLACK : colour) ? 'x' : '.';
        }
        legal += '\n';
    }
    if (s.marks != legal) {
        return "the marks\n" + s.marks + "are not the legal squares\n" + legal;
    }
    // The final screen gives the counts on two lines.
    const bool split = IsGameOver(s) && s.counts.find('/') == std::string::npos;
    const std::string counts = split ? s.counts + "\n" + s.after : s.counts;
    if (counts != CountsOf(board, split)) {
        return "the counts " + counts + " are not those of the board";
    }
    return "";
}

}  // namespace

std::vector<Screen> Screens(const std::string& utf8, std::string* fault) {
    const std::vector<std::string> lines = Lines(utf8);
    std::vector<Screen> screens;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != kHeader) {
            continue;
        }
        // With a board of 8, the rows are at i + 1 to i + 8, the heading at i + 9 and the counts
        // at i + 10, so i + 10 must still be a line.
        if (i + kBoardSize + 2 >= lines.size()) {
            *fault += "a picture without its turn and counts\n";
            break;
        }
        Screen s;
        for (size_t row = 1; row <= static_cast<size_t>(kBoardSize); ++row) {
            const std::string& line = lines[i + row];
            // A label and eight glyphs of three bytes each make 27 bytes.
            if (line.size() != kGlyphBytes * (kBoardSize + 1)) {
                *fault += "a row that is not a label and eight glyphs: " + line + "\n";
            }
            for (size_t col = 0; col < static_cast<size_t>(kBoardSize); ++col) {
                const std::string glyph = line.substr(kGlyphBytes * (col + 1), kGlyphBytes);
                // A marked square is an empty one: "＋" gives '.' in the cells and 'x' in the
                // marks.
                s.cells += glyph == "●" ? 'x' : glyph == "○" ? 'o' : '.';
                s.marks += glyph == "＋" ? 'x' : '.';
            }
            s.cells += '\n';
            s.marks += '\n';
        }
        s.heading = lines[i + kBoardSize + 1];
        s.counts = lines[i + kBoardSize + 2];
        if (i + kBoardSize + 3 < lines.size()) {
            s.after = lines[i + kBoardSize + 3];
        }
        screens.push_back(s);
    }
    return screens;
}

Disc ColourOf(const Screen& screen) {
    if (screen.heading.rfind("プレイヤー1", 0) == 0) {
        return BLACK;
    }
    // A heading that names neither player gives EMPTY, at the end of the game as well as for an
    // unknown text; IsGameOver tells the two apart.
    return screen.heading.rfind("プレイヤー2", 0) == 0 ? WHITE : EMPTY;
}

bool IsGameOver(const Screen& screen) {
    return screen.heading == kGameOver;
}

std::string CheckPlay(const std::vector<Screen>& screens) {
    // The moments played so far, and where the undo cursor stands in them.
    std::vector<Moment> line;
    size_t at = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        const std::string where = "picture " + std::to_string(i + 1) + ": ";
        const std::string fault = CheckPicture(screens[i]);
        if (!fault.empty()) {
            return where + fault;
        }
        const Moment now{screens[i].cells, ColourOf(screens[i])};
        if (line.empty()) {
            Board start;
            if (!(now == Moment{BoardText(&start), BLACK})) {
                return where + "the game does not begin at the start, black to move";
            }
            line.push_back(now);
            continue;
        }
        // The same picture again is no turn, so the cursor stays where it is.
        if (now == line[at]) {
            continue;
        }
        // Undo and redo are tried before a new turn, because a redo is also a legal turn and would
        // otherwise cut off the moments after it. With A, B, C played, going back to B and then
        // seeing C only moves the cursor.
        if (at > 0 && now == line[at - 1]) {
            --at;
        } else if (at + 1 < line.size() && now == line[at + 1]) {
            ++at;
        } else if (FollowsByOneTurn(line[at], now)) {
            // A new turn after an undo drops what could have been redone: with A, B, C and the
            // cursor on B, a move to D leaves A, B, D.
            line.resize(at + 1);
            line.push_back(now);
            ++at;
        } else {
            return where + "no turn, undo or redo leads from\n" + line[at].cells + "to\n" +
                   now.cells;
        }
    }
    return "";
}
