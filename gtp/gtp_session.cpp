#include "gtp/gtp_session.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/move_record.h"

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
constexpr const char* kPass = "pass";
// The game's name for boards that play several games (Quarry asks for it).
constexpr const char* kGameName = "Othello";
constexpr const char* kUnsupportedGame = "unsupported game";

constexpr int64_t kMicrosPerSecond = 1000000;
// Larger numbers of seconds or moves are refused: no clock is that long,
// and the arithmetic on microseconds stays far from overflow.
constexpr int64_t kMaxSeconds = 100000000;

bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char ca = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        if (ca != *b) {
            return false;
        }
    }
    return *a == *b;
}

bool ParseColour(const char* word, Disc* colour) {
    if (EqualsIgnoringCase(word, "b") || EqualsIgnoringCase(word, "black")) {
        *colour = BLACK;
        return true;
    }
    if (EqualsIgnoringCase(word, "w") || EqualsIgnoringCase(word, "white")) {
        *colour = WHITE;
        return true;
    }
    return false;
}

// A square a1..h8 in either case; *isPass for "pass".
bool ParseVertex(const char* word, Position* pos, bool* isPass) {
    *isPass = EqualsIgnoringCase(word, kPass);
    if (*isPass) {
        return true;
    }
    if (std::strlen(word) != 2) {
        return false;
    }
    const char column = word[0] >= 'A' && word[0] <= 'Z' ? word[0] - 'A' + 'a' : word[0];
    pos->x = column - kFirstColumn;
    pos->y = word[1] - kFirstRow;
    return IsOnBoard(pos->x, pos->y);
}

// Digits only, at most `limit`.
bool ParseCount(const char* word, int64_t limit, int64_t* value) {
    int64_t n = 0;
    if (*word == '\0') {
        return false;
    }
    for (; *word != '\0'; ++word) {
        if (*word < '0' || *word > '9') {
            return false;
        }
        n = n * 10 + (*word - '0');
        if (n > limit) {
            return false;
        }
    }
    *value = n;
    return true;
}

// Whole or fractional seconds (digits, a point, digits), as microseconds.
bool ParseSeconds(const char* word, int64_t* micros) {
    const char* point = std::strchr(word, '.');
    const size_t wholeLength =
        point != nullptr ? static_cast<size_t>(point - word) : std::strlen(word);
    char whole[16];
    if (wholeLength == 0 || wholeLength >= sizeof whole) {
        return false;
    }
    std::memcpy(whole, word, wholeLength);
    whole[wholeLength] = '\0';
    int64_t seconds = 0;
    if (!ParseCount(whole, kMaxSeconds, &seconds)) {
        return false;
    }
    int64_t fraction = 0;
    if (point != nullptr) {
        int64_t scale = kMicrosPerSecond;
        const char* digit = point + 1;
        if (*digit == '\0') {
            return false;
        }
        for (; *digit != '\0'; ++digit) {
            if (*digit < '0' || *digit > '9') {
                return false;
            }
            scale /= 10;
            fraction += (*digit - '0') * scale;
        }
    }
    *micros = seconds * kMicrosPerSecond + fraction;
    return true;
}

// A number as komi is given: a sign, digits, a point and digits.
bool IsDecimal(const char* word) {
    if (*word == '-' || *word == '+') {
        ++word;
    }
    bool digits = false;
    bool point = false;
    for (; *word != '\0'; ++word) {
        if (*word >= '0' && *word <= '9') {
            digits = true;
        } else if (*word == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

void AppendVertex(const Position& pos, GtpAnswer* text) {
    text->Append(static_cast<char>('A' + pos.x));
    text->Append(static_cast<char>(kFirstRow + pos.y));
}

int32_t CountEmpty(const Board& board) {
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    return kSquareCount - black - white;
}

// The highest number of the catalogue: the strongest player the build has.
int32_t LastCatalogueNumber(const AIRegistry& registry) {
    int32_t last = 0;
    for (const IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        last = info->GetId();
    }
    return last;
}

const IAIInfo* CatalogueEntry(const AIRegistry& registry, int64_t id) {
    for (const IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        if (info->GetId() == id) {
            return info;
        }
    }
    return nullptr;
}

// Cuts the line into words at the blanks.
void SplitWords(char* line, GtpWords* words) {
    char* p = line;
    for (;;) {
        while (*p == ' ') {
            ++p;
        }
        if (*p == '\0') {
            return;
        }
        if (words->count == GtpWords::kMaxWords) {
            words->tooMany = true;
            return;
        }
        words->word[words->count++] = p;
        while (*p != ' ' && *p != '\0') {
            ++p;
        }
        if (*p == ' ') {
            *p++ = '\0';
        }
    }
}

}  // namespace

const GtpSession::Command GtpSession::kCommands[] = {
    {"protocol_version", &GtpSession::ProtocolVersion},
    {"name", &GtpSession::Name},
    {"version", &GtpSession::Version},
    {"known_command", &GtpSession::KnownCommand},
    {"list_commands", &GtpSession::ListCommands},
    {"quit", &GtpSession::Quit},
    {"boardsize", &GtpSession::BoardSize},
    {"clear_board", &GtpSession::ClearBoard},
    {"komi", &GtpSession::Komi},
    {"play", &GtpSession::Play},
    {"genmove", &GtpSession::GenMove},
    {"undo", &GtpSession::Undo},
    {"showboard", &GtpSession::ShowBoard},
    {"final_score", &GtpSession::FinalScore},
    {"time_settings", &GtpSession::TimeSettings},
    {"time_left", &GtpSession::TimeLeft},
    {"list_games", &GtpSession::ListGames},
    {"set_game", &GtpSession::SetGame},
    {"sorvelt-player", &GtpSession::ChoosePlayer},
    {"sorvelt-setup", &GtpSession::SetUp},
};

GtpSession::GtpSession() {
    player_ = registry_.CreateAIById(LastCatalogueNumber(registry_));
}

GtpSession::~GtpSession() {
    delete player_;
    player_ = nullptr;
}

void GtpSession::Answer(char* line, bool tooLong, GtpAnswer* answer) {
    GtpWords words;
    SplitWords(line, &words);
    // An id is the first word when it is all digits.
    int64_t id = 0;
    int first = 0;
    if (words.count > 0 && ParseCount(words.word[0], INT32_MAX, &id)) {
        first = 1;
    }
    GtpWords args;
    args.count = words.count - first - 1;
    args.tooMany = words.tooMany;
    for (int i = 0; i < args.count; ++i) {
        args.word[i] = words.word[first + 1 + i];
    }

    GtpAnswer text;
    bool success = false;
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
        } else if (args.tooMany) {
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
    answer->Append(' ');
    for (size_t i = 0; i < text.size(); ++i) {
        answer->Append(text.data()[i]);
    }
    answer->Append("\n\n");
}

bool GtpSession::ProtocolVersion(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    text->Append("2");
    return true;
}

bool GtpSession::Name(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    text->Append(kProgramName);
    return true;
}

bool GtpSession::Version(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    text->Append(SORVELT_VERSION);
    return true;
}

bool GtpSession::KnownCommand(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 1) {
        text->Append(kSyntaxError);
        return false;
    }
    bool known = false;
    for (const Command& c : kCommands) {
        known = known || std::strcmp(c.name, words.word[0]) == 0;
    }
    text->Append(known ? "true" : "false");
    return true;
}

bool GtpSession::ListCommands(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    for (const Command& c : kCommands) {
        if (&c != kCommands) {
            text->Append('\n');
        }
        text->Append(c.name);
    }
    return true;
}

bool GtpSession::Quit(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    quit_ = true;
    return true;
}

bool GtpSession::BoardSize(const GtpWords& words, GtpAnswer* text) {
    int64_t size = 0;
    if (words.count != 1 || !ParseCount(words.word[0], INT32_MAX, &size)) {
        text->Append(kSyntaxError);
        return false;
    }
    if (size != kBoardSize) {
        text->Append(kUnacceptableSize);
        return false;
    }
    ClearGame();
    return true;
}

bool GtpSession::ClearBoard(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    ClearGame();
    return true;
}

bool GtpSession::Komi(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 1 || !IsDecimal(words.word[0])) {
        text->Append(kSyntaxError);
        return false;
    }
    return true;
}

bool GtpSession::Play(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    Position pos;
    bool isPass = false;
    if (words.count != 2 || !ParseColour(words.word[0], &colour) ||
        !ParseVertex(words.word[1], &pos, &isPass)) {
        text->Append(kSyntaxError);
        return false;
    }
    return PlayChecked(colour, isPass ? nullptr : &pos, text);
}

bool GtpSession::GenMove(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    if (words.count != 1 || !ParseColour(words.word[0], &colour)) {
        text->Append(kSyntaxError);
        return false;
    }
    if (!board_.HasLegalMove(colour)) {
        if (!PlayChecked(colour, nullptr, text)) {
            return false;
        }
        text->Append(kPass);
        return true;
    }
    MoveClock& clock = clocks_[colour == BLACK ? 0 : 1];
    player_->LimitMoveTime(clock.MoveBudget(CountEmpty(board_)));
    player_->board = &board_;
    player_->history = &history_;
    player_->disc = colour;
    Position pos{-1, -1};
    bool isPass = false;
    const auto start = std::chrono::steady_clock::now();
    player_->GetMove(&pos, &isPass);
    clock.Spend(std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - start)
                    .count());
    if (isPass || !board_.CanPlace(&pos, colour)) {
        text->Append(kNoMoveFound);
        return false;
    }
    if (!PlayChecked(colour, &pos, text)) {
        return false;
    }
    AppendVertex(pos, text);
    return true;
}

bool GtpSession::PlayChecked(Disc colour, const Position* pos, GtpAnswer* text) {
    MoveRecord* record = nullptr;
    if (pos == nullptr) {
        if (board_.HasLegalMove(colour)) {
            text->Append(kIllegalMove);
            return false;
        }
        record = new (std::nothrow) MoveRecord(colour);
        if (record != nullptr) {
            record->isPass = true;
        }
    } else {
        if (!board_.CanPlace(pos, colour)) {
            text->Append(kIllegalMove);
            return false;
        }
        record = board_.ApplyMove(pos, colour);
    }
    if (record == nullptr) {
        text->Append(kOutOfMemory);
        return false;
    }
    if (!history_.Push(record)) {
        if (!record->isPass) {
            board_.RevertMove(record);
        }
        delete record;
        text->Append(kOutOfMemory);
        return false;
    }
    toMove_ = Opponent(colour);
    return true;
}

bool GtpSession::Undo(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    const MoveRecord* record = history_.UndoStep();
    if (record == nullptr) {
        text->Append(kCannotUndo);
        return false;
    }
    if (!record->isPass && !board_.RevertMove(record)) {
        history_.RedoStep();
        text->Append(kCannotUndo);
        return false;
    }
    toMove_ = record->disc;
    return true;
}

bool GtpSession::ShowBoard(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    // X black, O white, as the setup line writes them; the side to move last.
    text->Append("\n  A B C D E F G H");
    for (int32_t y = 0; y < kBoardSize; ++y) {
        text->Append('\n');
        text->Append(static_cast<char>(kFirstRow + y));
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            board_.GetCell(&pos, &cell);
            text->Append(' ');
            text->Append(cell == BLACK ? 'X' : cell == WHITE ? 'O' : '.');
        }
    }
    int32_t black = 0;
    int32_t white = 0;
    board_.CountDiscs(&black, &white);
    text->Append("\nX ");
    text->AppendNumber(black);
    text->Append(", O ");
    text->AppendNumber(white);
    text->Append(toMove_ == BLACK ? ", X to move" : ", O to move");
    return true;
}

bool GtpSession::FinalScore(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    // Discs on the board; empty squares count for nobody, as in the game.
    int32_t black = 0;
    int32_t white = 0;
    board_.CountDiscs(&black, &white);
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
    if (words.count != 3 || !ParseSeconds(words.word[0], &mainMicros) ||
        !ParseSeconds(words.word[1], &byoYomiMicros) ||
        !ParseCount(words.word[2], kMaxSeconds, &moves)) {
        text->Append(kSyntaxError);
        return false;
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
    if (words.count != 3 || !ParseColour(words.word[0], &colour) ||
        !ParseSeconds(words.word[1], &leftMicros) ||
        !ParseCount(words.word[2], kMaxSeconds, &moves)) {
        text->Append(kSyntaxError);
        return false;
    }
    clocks_[colour == BLACK ? 0 : 1].SetLeft(leftMicros, static_cast<int32_t>(moves));
    return true;
}

bool GtpSession::ListGames(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 0) {
        text->Append(kSyntaxError);
        return false;
    }
    text->Append(kGameName);
    return true;
}

bool GtpSession::SetGame(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 1) {
        text->Append(kSyntaxError);
        return false;
    }
    if (!EqualsIgnoringCase(words.word[0], "othello") &&
        !EqualsIgnoringCase(words.word[0], "reversi")) {
        text->Append(kUnsupportedGame);
        return false;
    }
    return true;
}

bool GtpSession::ChoosePlayer(const GtpWords& words, GtpAnswer* text) {
    int64_t id = 0;
    if (words.count != 1 || !ParseCount(words.word[0], INT32_MAX, &id)) {
        text->Append(kSyntaxError);
        return false;
    }
    const IAIInfo* entry = CatalogueEntry(registry_, id);
    if (entry == nullptr) {
        text->Append(kNoSuchPlayer);
        return false;
    }
    AIPlayer* chosen = registry_.CreateAIById(static_cast<int32_t>(id));
    if (chosen == nullptr) {
        text->Append(kOutOfMemory);
        return false;
    }
    delete player_;
    player_ = chosen;
    text->Append(entry->GetName() != nullptr ? entry->GetName() : "");
    return true;
}

bool GtpSession::SetUp(const GtpWords& words, GtpAnswer* text) {
    if (words.count != 2 || std::strlen(words.word[0]) != kSquareCount ||
        std::strlen(words.word[1]) != 1) {
        text->Append(kSyntaxError);
        return false;
    }
    // The line the solve tool reads: a1, b1, ... h1, a2, ... h8.
    Disc cells[kSquareCount];
    for (int32_t square = 0; square < kSquareCount; ++square) {
        const char c = words.word[0][square];
        if (c == 'X' || c == 'x' || c == '*') {
            cells[square] = BLACK;
        } else if (c == 'O' || c == 'o') {
            cells[square] = WHITE;
        } else if (c == '-' || c == '.') {
            cells[square] = EMPTY;
        } else {
            text->Append(kSyntaxError);
            return false;
        }
    }
    const char side = words.word[1][0];
    if (side != 'X' && side != 'x' && side != 'O' && side != 'o') {
        text->Append(kSyntaxError);
        return false;
    }
    ClearGame();
    for (int32_t square = 0; square < kSquareCount; ++square) {
        board_.cells[Board::Index(square % kBoardSize, square / kBoardSize)] = cells[square];
    }
    toMove_ = side == 'X' || side == 'x' ? BLACK : WHITE;
    return true;
}

void GtpSession::ClearGame() {
    board_.Reset();
    history_.Clear();
    toMove_ = BLACK;
}
