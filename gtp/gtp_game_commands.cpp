/*
 * Carries out the commands that set up, change and show the game. The board and history in game_
 * and the colour in toMove_ form one state, so each change of the game is followed by the matching
 * change of toMove_, and a refused command leaves toMove_ alone. Moves from outside and moves of
 * the computer player both pass through PlayChecked, which holds the legality test. Words are read
 * in full before anything is changed.
 */
#include <cstdint>
#include <cstring>

#include "ai/search/position_line.h"
#include "gtp/gtp_board_text.h"
#include "gtp/gtp_refusals.h"
#include "gtp/gtp_session.h"

namespace {

// The game's name for boards that play several games (Quarry asks for it).
constexpr const char* kGameName = "Othello";

// The line the solve tool reads, its two words put back together.
bool ReadSetUpLine(const char* squaresWord, const char* sideWord, PositionLine* position) {
    // Room for 64 squares, a blank, one letter for the side and one byte over.
    char line[kSquareCount + 3];
    const size_t squares = std::strlen(squaresWord);
    const size_t side = std::strlen(sideWord);
    // The length is tested before any copying: 64 squares and one letter make 66 bytes and fit in
    // the 67, while a side word of two letters makes 67 and is refused.
    if (squares + 1 + side >= sizeof line) {
        return false;
    }
    std::memcpy(line, squaresWord, squares);
    line[squares] = ' ';
    std::memcpy(line + squares + 1, sideWord, side);
    PositionLineFault fault;
    // The length goes along because no closing zero is written. The fault's details are dropped,
    // as the caller answers every fault with the same refusal.
    return ReadPositionLine(line, squares + 1 + side, position, &fault);
}

// a1, b1, ..., h8, as the game sets them up.
void CellsOf(const PositionLine& position, Disc cells[kSquareCount]) {
    // The line stores its discs by side to move; they are turned into black and white first, so
    // the cells come out the same way whoever is to move.
    const uint64_t black = BlackDiscs(position);
    const uint64_t white = WhiteDiscs(position);
    for (int32_t square = 0; square < kSquareCount; ++square) {
        cells[square] = (black & Bit(square)) != 0   ? BLACK
                        : (white & Bit(square)) != 0 ? WHITE
                                                     : EMPTY;
    }
}

}  // namespace

bool GtpSession::BoardSize(const GtpWords& words, GtpAnswer* text) {
    int64_t size = 0;
    if (!ParseCount(words.word[0], INT32_MAX, &size)) {
        return Refuse(text, kSyntaxError);
    }
    // A word that is no number is a syntax error, a number other than the board's size an
    // unacceptable size. The right size also starts a new game.
    if (size != kBoardSize) {
        return Refuse(text, kUnacceptableSize);
    }
    ClearGame();
    return true;
}

bool GtpSession::ClearBoard(const GtpWords&, GtpAnswer*) {
    ClearGame();
    return true;
}

// The number is checked for its form and then dropped: the score is made from the discs alone.
bool GtpSession::Komi(const GtpWords& words, GtpAnswer* text) {
    if (!IsDecimal(words.word[0])) {
        return Refuse(text, kSyntaxError);
    }
    return true;
}

// The colour is taken as given, even when it is not toMove_; the rules are then tested for that
// colour.
bool GtpSession::Play(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    Position pos;
    bool isPass = false;
    if (!ParseColour(words.word[0], &colour) || !ParseVertex(words.word[1], &pos, &isPass)) {
        return Refuse(text, kSyntaxError);
    }
    return PlayChecked(colour, isPass ? nullptr : &pos, text);
}

// A null pos is a pass, legal only when the colour has no move. Legality is tested before playing,
// so a failure of PlayOrPass can be reported as a lack of memory.
bool GtpSession::PlayChecked(Disc colour, const Position* pos, GtpAnswer* text) {
    const bool legal =
        pos == nullptr ? !game_.board->HasLegalMove(colour) : game_.board->CanPlace(pos, colour);
    if (!legal) {
        return Refuse(text, kIllegalMove);
    }
    if (!game_.PlayOrPass(pos, colour)) {
        return Refuse(text, kOutOfMemory);
    }
    // The turn goes to the other side even if it has no move; its pass must then be played as a
    // move of its own.
    toMove_ = Opponent(colour);
    return true;
}

bool GtpSession::Undo(const GtpWords&, GtpAnswer* text) {
    Position pos;
    Disc mover = EMPTY;
    bool isPass = false;
    // The mover is read before the undo takes the move off the live history. An empty history
    // fails at the first half, and nothing is undone.
    if (!game_.history->GetMove(&pos, &mover, &isPass, -1) || !game_.UndoLast()) {
        return Refuse(text, kCannotUndo);
    }
    // The turn goes back to whoever made the move, not to the opposite of toMove_, since moves may
    // come from either colour in any order.
    toMove_ = mover;
    return true;
}

bool GtpSession::ShowBoard(const GtpWords&, GtpAnswer* text) {
    AppendBoardPicture(*game_.board, toMove_, text);
    return true;
}

bool GtpSession::FinalScore(const GtpWords&, GtpAnswer* text) {
    AppendScore(*game_.board, text);
    return true;
}

bool GtpSession::ListGames(const GtpWords&, GtpAnswer* text) {
    text->Append(kGameName);
    return true;
}

bool GtpSession::SetGame(const GtpWords& words, GtpAnswer* text) {
    if (!EqualsIgnoringCase(words.word[0], "othello") &&
        !EqualsIgnoringCase(words.word[0], "reversi")) {
        return Refuse(text, kUnsupportedGame);
    }
    return true;
}

bool GtpSession::SetUp(const GtpWords& words, GtpAnswer* text) {
    PositionLine position;
    if (!ReadSetUpLine(words.word[0], words.word[1], &position)) {
        return Refuse(text, kSyntaxError);
    }
    Disc cells[kSquareCount];
    CellsOf(position, cells);
    // The side to move is changed only once the board has been accepted, so a failure does not
    // leave the old game with a new turn.
    if (!game_.SetUp(cells)) {
        return Refuse(text, kOutOfMemory);
    }
    toMove_ = position.blackToMove ? BLACK : WHITE;
    return true;
}

// The turn is reset along with the board: black begins, whatever a setup line said before.
void GtpSession::ClearGame() {
    game_.Reset();
    toMove_ = BLACK;
}
