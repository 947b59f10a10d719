/*
 * Answers protocol commands for one game. Answer splits a line, takes off an optional id, finds
 * the command in kCommands and runs its handler, which writes the text and returns whether it
 * succeeded; the status sign and id are put in front afterwards. Moves from play and genmove both
 * go through PlayChecked, which tests them, records them and updates the side to move. The
 * handlers share the game, the computer player and the two clocks, so IsReady has to hold before
 * the first command.
 */
#include "gtp/gtp_session.h"

#include <chrono>
#include <cstdint>
#include <cstring>

#include "ai/search/position_line.h"

namespace {

// Every text of the answers but the board and the lists.
constexpr const char* kProgramName = "Sorvelt";
constexpr const char* kUnknownCommand = "unknown command";
constexpr const char* kSyntaxError = "syntax error";
constexpr const char* kLineTooLong = "line too long";
constexpr const char* kIllegalMove = "illegal move";
constexpr const char* kUnacceptableSize = "unacceptable size";
constexpr const char* kCannotUndo = "cannot undo";
constexpr const char* kNoSuchPlayer = "no such player";
constexpr const char* kNoMoveFound = "the computer player found no move";
constexpr const char* kOutOfMemory = "out of memory";
// The game's name for boards that play several games (Quarry asks for it).
constexpr const char* kGameName = "Othello";
constexpr const char* kUnsupportedGame = "unsupported game";

// The answer's text is why the command is refused.
bool Refuse(GtpAnswer* text, const char* why) {
    text->Append(why);
    return false;
}

void AppendVertex(const Position& pos, GtpAnswer* text) {
    text->Append(static_cast<char>('A' + pos.x));
    text->Append(static_cast<char>(kFirstRow + pos.y));
}

int32_t CountEmpty(const IBoard& board) {
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    return kSquareCount - black - white;
}

// The highest number of the catalogue: the strongest player the build has.
int32_t LastCatalogueNumber(const AIRegistry& registry) {
    // Takes the id of the last entry without comparing, so it is the highest only while the list
    // ascends by id. An empty list gives 0.
    int32_t last = 0;
    for (const IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        last = info->GetId();
    }
    return last;
}

// Null when no entry has the id. The id stays 64 bits wide here, so nothing is cut off before the
// comparison.
const IAIInfo* CatalogueEntry(const AIRegistry& registry, int64_t id) {
    for (const IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        if (info->GetId() == id) {
            return info;
        }
    }
    return nullptr;
}

}  // namespace

// The number is the count of words after the command name. Handlers index their words without
// checking the count, so it must cover every word a handler reads.
const GtpSession::Command GtpSession::kCommands[] = {
    {"protocol_version", 0, &GtpSession::ProtocolVersion},
    {"name", 0, &GtpSession::Name},
    {"version", 0, &GtpSession::Version},
    {"known_command", 1, &GtpSession::KnownCommand},
    {"list_commands", 0, &GtpSession::ListCommands},
    {"quit", 0, &GtpSession::Quit},
    {"boardsize", 1, &GtpSession::BoardSize},
    {"clear_board", 0, &GtpSession::ClearBoard},
    {"komi", 1, &GtpSession::Komi},
    {"play", 2, &GtpSession::Play},
    {"genmove", 1, &GtpSession::GenMove},
    {"undo", 0, &GtpSession::Undo},
    {"showboard", 0, &GtpSession::ShowBoard},
    {"final_score", 0, &GtpSession::FinalScore},
    {"time_settings", 3, &GtpSession::TimeSettings},
    {"time_left", 3, &GtpSession::TimeLeft},
    {"list_games", 0, &GtpSession::ListGames},
    {"set_game", 1, &GtpSession::SetGame},
    {"sorvelt-player", 1, &GtpSession::ChoosePlayer},
    {"sorvelt-setup", 2, &GtpSession::SetUp},
};

// Creation may leave player_ null, which IsReady reports; GenMove uses the pointer unchecked.
GtpSession::GtpSession() {
    player_ = registry_.CreateAIById(LastCatalogueNumber(registry_));
}

GtpSession::~GtpSession() {
    delete player_;
    player_ = nullptr;
}

void GtpSession::Answer(char* line, bool tooLong, GtpAnswer* answer) {
    const GtpWords words = SplitWords(line);
    // An id is the first word when it is all digits.
    int64_t id = 0;
    int first = 0;
    // With "12 play b d3" the id is 12, first becomes 1 and args holds b and d3. Digits above
    // INT32_MAX are not an id and are looked up as a command name.
    if (words.count > 0 && ParseCount(words.word[0], INT32_MAX, &id)) {
        first = 1;
    }
    const GtpWords args = WordsFrom(words, first + 1);

    // The handler writes to a separate text because the sign that goes out first depends on its
    // result.
    GtpAnswer text;
    bool success = false;
    // Tested before the lookup, since a cut line could still look like a complete command with
    // other arguments.
    if (tooLong) {
        text.Append(kLineTooLong);
    } else if (words.count <= first) {
        text.Append(kSyntaxError);
    } else {
        const Command* command = nullptr;
        for (const Command& c : kCommands) {
            if (std::strcmp(c.name, words.word[first]) == 0) {
                command = &c;
            }
        }
        if (command == nullptr) {
            text.Append(kUnknownCommand);
        } else if (args.tooMany || args.count != command->arguments) {
            // tooMany comes from the whole line, id and name included: words past the eighth were
            // not stored, so the count alone would not show them.
            text.Append(kSyntaxError);
        } else {
            success = (this->*command->run)(args, &text);
        }
    }

    answer->Clear();
    answer->Append(success ? '=' : '?');
    if (first == 1) {
        answer->AppendNumber(id);
    }
    // The space is written even when the text is empty, so a plain success with id 12 reads "=12 "
    // and then the two line feeds.
    answer->Append(' ');
    for (size_t i = 0; i < text.size(); ++i) {
        answer->Append(text.data()[i]);
    }
    answer->Append("\n\n");
}

bool GtpSession::ProtocolVersion(const GtpWords&, GtpAnswer* text) {
    text->Append("2");
    return true;
}

bool GtpSession::Name(const GtpWords&, GtpAnswer* text) {
    text->Append(kProgramName);
    return true;
}

bool GtpSession::Version(const GtpWords&, GtpAnswer* text) {
    text->Append(SORVELT_VERSION);
    return true;
}

bool GtpSession::KnownCommand(const GtpWords& words, GtpAnswer* text) {
    bool known = false;
    for (const Command& c : kCommands) {
        known = known || std::strcmp(c.name, words.word[0]) == 0;
    }
    text->Append(known ? "true" : "false");
    return true;
}

bool GtpSession::ListCommands(const GtpWords&, GtpAnswer* text) {
    for (const Command& c : kCommands) {
        // The line feed goes before each name but the first, because an empty line inside the text
        // would end the answer early.
        if (&c != kCommands) {
            text->Append('\n');
        }
        text->Append(c.name);
    }
    return true;
}

bool GtpSession::Quit(const GtpWords&, GtpAnswer*) {
    // Only sets the flag: the caller can still send this answer before it asks QuitRequested.
    quit_ = true;
    return true;
}

bool GtpSession::BoardSize(const GtpWords& words, GtpAnswer* text) {
    int64_t size = 0;
    if (!ParseCount(words.word[0], INT32_MAX, &size)) {
        return Refuse(text, kSyntaxError);
    }
    if (size != kBoardSize) {
        return Refuse(text, kUnacceptableSize);
    }
    // Accepting the size also starts a new game; a refused size leaves the current one as it is.
    ClearGame();
    return true;
}

bool GtpSession::ClearBoard(const GtpWords&, GtpAnswer*) {
    ClearGame();
    return true;
}

bool GtpSession::Komi(const GtpWords& words, GtpAnswer* text) {
    // The number is checked for form and then dropped; FinalScore counts discs alone.
    if (!IsDecimal(words.word[0])) {
        return Refuse(text, kSyntaxError);
    }
    return true;
}

bool GtpSession::Play(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    Position pos;
    bool isPass = false;
    if (!ParseColour(words.word[0], &colour) || !ParseVertex(words.word[1], &pos, &isPass)) {
        return Refuse(text, kSyntaxError);
    }
    // A null position is how PlayChecked is told of a pass.
    return PlayChecked(colour, isPass ? nullptr : &pos, text);
}

bool GtpSession::GenMove(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    if (!ParseColour(words.word[0], &colour)) {
        return Refuse(text, kSyntaxError);
    }
    // Without a legal move the pass is recorded directly: the player is not asked and the clock is
    // not charged.
    if (!game_.board->HasLegalMove(colour)) {
        if (!PlayChecked(colour, nullptr, text)) {
            return false;
        }
        text->Append(kPassVertex);
        return true;
    }
    MoveClock& clock = clocks_[colour == BLACK ? 0 : 1];
    // A budget of 0 means no limit. With 100 seconds of main time left and 60 empty squares, 30
    // own moves are planned, and after the 50 ms reserve each gets 3331666 microseconds.
    player_->LimitMoveTime(clock.MoveBudget(CountEmpty(*game_.board)));
    // Set before each search, because ChoosePlayer may have put in a new player and the colour can
    // differ from one genmove to the next.
    player_->board = game_.board;
    player_->history = game_.history;
    player_->disc = colour;
    Position pos{-1, -1};
    bool isPass = false;
    const auto start = std::chrono::steady_clock::now();
    player_->GetMove(&pos, &isPass);
    // The time is charged before the move is judged, so a search that ends in a refusal still uses
    // up the clock.
    clock.Spend(std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - start)
                    .count());
    // A legal move is known to exist here, so a pass from the player is as wrong as an illegal
    // square.
    if (isPass || !game_.board->CanPlace(&pos, colour)) {
        return Refuse(text, kNoMoveFound);
    }
    if (!PlayChecked(colour, &pos, text)) {
        return false;
    }
    AppendVertex(pos, text);
    return true;
}

// The colour is not compared with toMove_, so one side may play twice in a row. A pass is legal
// only when that colour has no move.
bool GtpSession::PlayChecked(Disc colour, const Position* pos, GtpAnswer* text) {
    const bool legal =
        pos == nullptr ? !game_.board->HasLegalMove(colour) : game_.board->CanPlace(pos, colour);
    if (!legal) {
        return Refuse(text, kIllegalMove);
    }
    // Legality is settled above, so a failure here is reported as a lack of memory. toMove_
    // changes only after the move is recorded.
    if (!game_.PlayOrPass(pos, colour)) {
        return Refuse(text, kOutOfMemory);
    }
    toMove_ = Opponent(colour);
    return true;
}

bool GtpSession::Undo(const GtpWords&, GtpAnswer* text) {
    Position pos;
    Disc mover = EMPTY;
    bool isPass = false;
    // The mover is read before the move is taken back. When there is no move to read, UndoLast is
    // not called.
    if (!game_.history->GetMove(&pos, &mover, &isPass, -1) || !game_.UndoLast()) {
        return Refuse(text, kCannotUndo);
    }
    // The undone move's own colour is to move again, which also holds after one side has moved
    // twice.
    toMove_ = mover;
    return true;
}

bool GtpSession::ShowBoard(const GtpWords&, GtpAnswer* text) {
    // X black, O white, as the setup line writes them; the side to move last.
    text->Append("\n  A B C D E F G H");
    for (int32_t y = 0; y < kBoardSize; ++y) {
        text->Append('\n');
        text->Append(static_cast<char>(kFirstRow + y));
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            game_.board->GetCell(&pos, &cell);
            text->Append(' ');
            text->Append(cell == BLACK ? 'X' : cell == WHITE ? 'O' : '.');
        }
    }
    int32_t black = 0;
    int32_t white = 0;
    game_.board->CountDiscs(&black, &white);
    text->Append("\nX ");
    text->AppendNumber(black);
    text->Append(", O ");
    text->AppendNumber(white);
    // The one place where toMove_ is read; play and genmove take their colour from the command.
    text->Append(toMove_ == BLACK ? ", X to move" : ", O to move");
    return true;
}

bool GtpSession::FinalScore(const GtpWords&, GtpAnswer* text) {
    // Discs on the board; empty squares count for nobody, as in the game.
    int32_t black = 0;
    int32_t white = 0;
    game_.board->CountDiscs(&black, &white);
    // Works on the current board whether or not the game is over. 40 black discs against 24 white
    // give "B+16", and equal counts give "0".
    if (black == white) {
        text->Append("0");
    } else {
        text->Append(black > white ? "B+" : "W+");
        text->AppendNumber(black > white ? black - white : white - black);
    }
    return true;
}

bool GtpSession::TimeSettings(const GtpWords& words, GtpAnswer* text) {
    int64_t mainMicros = 0;
    int64_t byoYomiMicros = 0;
    int64_t moves = 0;
    // Everything is parsed before a clock is touched, so a refused command changes neither. The
    // limit of 100000000 on the moves also keeps the casts to int32_t exact.
    if (!ParseSeconds(words.word[0], &mainMicros) || !ParseSeconds(words.word[1], &byoYomiMicros) ||
        !ParseCount(words.word[2], kMaxSeconds, &moves)) {
        return Refuse(text, kSyntaxError);
    }
    for (MoveClock& clock : clocks_) {
        clock.Set(mainMicros, byoYomiMicros, static_cast<int32_t>(moves));
    }
    return true;
}

bool GtpSession::TimeLeft(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    int64_t leftMicros = 0;
    int64_t moves = 0;
    if (!ParseColour(words.word[0], &colour) || !ParseSeconds(words.word[1], &leftMicros) ||
        !ParseCount(words.word[2], kMaxSeconds, &moves)) {
        return Refuse(text, kSyntaxError);
    }
    // Index 0 is black and 1 is white, as in GenMove; the other side's clock stays as it was.
    clocks_[colour == BLACK ? 0 : 1].SetLeft(leftMicros, static_cast<int32_t>(moves));
    return true;
}

bool GtpSession::ListGames(const GtpWords&, GtpAnswer* text) {
    text->Append(kGameName);
    return true;
}

bool GtpSession::SetGame(const GtpWords& words, GtpAnswer* text) {
    // Both names are accepted for the same game, and neither resets the board.
    if (!EqualsIgnoringCase(words.word[0], "othello") &&
        !EqualsIgnoringCase(words.word[0], "reversi")) {
        return Refuse(text, kUnsupportedGame);
    }
    return true;
}

bool GtpSession::ChoosePlayer(const GtpWords& words, GtpAnswer* text) {
    int64_t id = 0;
    if (!ParseCount(words.word[0], INT32_MAX, &id)) {
        return Refuse(text, kSyntaxError);
    }
    // Looked up before creation so that an unknown number and a failed creation get different
    // answers.
    const IAIInfo* entry = CatalogueEntry(registry_, id);
    if (entry == nullptr) {
        return Refuse(text, kNoSuchPlayer);
    }
    // The new player is made before the old one is deleted, so a failure leaves the session with
    // the player it had.
    AIPlayer* chosen = registry_.CreateAIById(static_cast<int32_t>(id));
    if (chosen == nullptr) {
        return Refuse(text, kOutOfMemory);
    }
    delete player_;
    player_ = chosen;
    text->Append(entry->GetName() != nullptr ? entry->GetName() : "");
    return true;
}

bool GtpSession::SetUp(const GtpWords& words, GtpAnswer* text) {
    // The line the solve tool reads, its two words put back together.
    char line[kSquareCount + 3];
    const size_t squares = std::strlen(words.word[0]);
    const size_t side = std::strlen(words.word[1]);
    PositionLine position;
    PositionLineFault fault;
    // 64 squares, a blank and a one-letter side make 66 characters, which fit the 67 bytes. Longer
    // words are refused before anything is copied.
    if (squares + 1 + side >= sizeof line) {
        return Refuse(text, kSyntaxError);
    }
    std::memcpy(line, words.word[0], squares);
    line[squares] = ' ';
    std::memcpy(line + squares + 1, words.word[1], side);
    // The line has no terminator; its length is passed instead. The game is still untouched here,
    // so a refused line leaves it as it was.
    if (!ReadPositionLine(line, squares + 1 + side, &position, &fault)) {
        return Refuse(text, kSyntaxError);
    }
    const uint64_t black = BlackDiscs(position);
    const uint64_t white = WhiteDiscs(position);
    Disc cells[kSquareCount];
    // Spreads the two bit sets over one cell per square; a square in neither set is empty.
    for (int32_t square = 0; square < kSquareCount; ++square) {
        cells[square] = (black & Bit(square)) != 0   ? BLACK
                        : (white & Bit(square)) != 0 ? WHITE
                                                     : EMPTY;
    }
    if (!game_.SetUp(cells)) {
        return Refuse(text, kOutOfMemory);
    }
    toMove_ = position.blackToMove ? BLACK : WHITE;
    return true;
}

void GtpSession::ClearGame() {
    // The side to move is kept outside game_, so it has to be set back along with the reset.
    game_.Reset();
    toMove_ = BLACK;
}
