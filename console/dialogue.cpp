#include "console/dialogue.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/board_view.h"
#include "console/exit_status.h"
#include "console/line_reader.h"
#include "console/messages.h"
#include "console/undo_redo.h"
#include "game/i_sorvelt_system.h"

namespace {

// The reason of the stream failure just seen; a stream may fail without
// setting errno.
int LastError() {
    return errno != 0 ? errno : EIO;
}

// The one line on the error stream that tells why output or input failed.
void ReportStreamFailure(FILE* err, ExitStatus status, int error) {
    std::fprintf(err, Text(FailureMessage(status)), std::strerror(error));
    std::fflush(err);
}

// Every answer passes through one buffer of this size: at most 15 bytes count.
constexpr int32_t kLineSize = 16;

// Each step of the dialogue answers whether the run goes on; a step that ends
// it leaves the exit status in status_.
class Dialogue {
  public:
    Dialogue(FILE* in, FILE* out, FILE* err, ISorveltSystem* system)
        : in_(in), out_(out), err_(err), system_(system) {}

    int Run() {
        if (Start() && ChooseSeats() && BeginMatch()) {
            while (Turn()) {
            }
        }
        // The last screen or message must reach the player too, also after
        // lost input; an output failure already reported stands.
        if (!OutputFailed()) {
            Flush();
        }
        return status_;
    }

  private:
    // Once a write has failed nothing more is written: the failure is
    // reported at the next flush, and not retried.
    void Say(Msg id) {
        if (!std::ferror(out_)) {
            std::fputs(Text(id), out_);
            Wrote();
        }
    }
    template <typename... Args>
    void Say(Msg id, Args... args) {
        if (!std::ferror(out_)) {
            std::fprintf(out_, Text(id), args...);
            Wrote();
        }
    }
    void SayCounts() {
        Say(Msg::kCounts, static_cast<int>(blackCount_), static_cast<int>(whiteCount_));
    }
    void Draw(Disc colour) {
        if (!std::ferror(out_)) {
            PrintBoard(out_, board_, colour);
            Wrote();
        }
    }
    // Keeps the reason of the first failed write.
    void Wrote() {
        if (std::ferror(out_) && outputError_ == 0) {
            outputError_ = LastError();
        }
    }
    bool Fail(ExitStatus status) {
        Say(FailureMessage(status));
        status_ = status;
        return false;
    }
    // The output or the input has failed: one line on the error stream.
    bool FailStream(ExitStatus status, int error) {
        ReportStreamFailure(err_, status, error);
        status_ = status;
        return false;
    }
    bool OutputFailed() const { return status_ == kOutputFailed; }
    // False, and the run ends, when the output cannot be written.
    bool Flush() {
        if (!std::ferror(out_) && std::fflush(out_) == 0) {
            return true;
        }
        Wrote();
        return FailStream(kOutputFailed, outputError_);
    }
    // A line, after flushing the prompt; false when the output failed (the
    // run has ended), at the end of input, or when reading failed (then
    // readError_ holds the reason).
    bool Read() {
        if (!Flush()) {
            return false;
        }
        if (ReadLine(in_, line_, kLineSize)) {
            return true;
        }
        if (std::ferror(in_)) {
            readError_ = LastError();
        }
        return false;
    }
    // A line, or the end of the run: when there is none, the status says why.
    bool ReadOrEnd() { return Read() || NoLine(); }
    bool NoLine() {
        if (OutputFailed()) {
            return false;
        }
        return readError_ != 0 ? FailStream(kReadFailed, readError_) : Fail(kEndOfInput);
    }
    // A square is its first two bytes, letter then digit; nothing is
    // range-checked here, the engine refuses what is off the board.
    Position Square() const {
        return Position{static_cast<signed char>(line_[0]) - kFirstColumn,
                        static_cast<signed char>(line_[1]) - kFirstRow};
    }
    bool Command() {
        const bool taken = HandleUndoRedoCommand(out_, system_, line_);
        Wrote();
        return taken;
    }
    void CountDiscs() { board_->CountDiscs(&blackCount_, &whiteCount_); }

    bool Start();
    bool ChooseSeats();
    bool ChooseMatchType();
    bool ChooseAI(int seat);
    bool BeginMatch();
    bool Turn();
    bool PersonMoves();
    bool PersonPasses();
    bool ComputerMoves(int seat);
    bool GameOver();
    bool FinalScreen();

    FILE* in_;
    FILE* out_;
    FILE* err_;
    ISorveltSystem* system_;
    IBoard* board_ = nullptr;
    IAIInfo* catalogue_ = nullptr;
    PlayerConfig seats_[2];
    char line_[kLineSize] = {};
    int32_t blackCount_ = 0;
    int32_t whiteCount_ = 0;
    ExitStatus status_ = kFinished;
    int outputError_ = 0;
    int readError_ = 0;
};

bool Dialogue::Start() {
    board_ = system_->GetBoard();
    const IMoveHistory* history = system_->GetHistory();
    if (board_ == nullptr || history == nullptr) {
        return Fail(kInterfaceFailed);
    }
    catalogue_ = system_->GetAIInfoList();
    if (catalogue_ == nullptr) {
        return Fail(kAIInfoFailed);
    }
    seats_[0] = PlayerConfig();
    seats_[1] = PlayerConfig();
    return true;
}

bool Dialogue::ChooseSeats() {
    if (!ChooseMatchType()) {
        return false;
    }
    for (int seat = 0; seat < 2; ++seat) {
        if (seats_[seat].kind == AI && !ChooseAI(seat)) {
            return false;
        }
    }
    return true;
}

bool Dialogue::ChooseMatchType() {
    static const PlayerKind kKinds[4][2] = {{HUMAN, AI}, {AI, HUMAN}, {HUMAN, HUMAN}, {AI, AI}};
    for (;;) {
        Say(Msg::kMenuHeading);
        Say(Msg::kMenuHumanVsAI);
        Say(Msg::kMenuAIVsHuman);
        Say(Msg::kMenuHumanVsHuman);
        Say(Msg::kMenuAIVsAI);
        if (!ReadOrEnd()) {
            return false;
        }
        const int n = std::atoi(line_);
        if (n >= 1 && n <= 4) {
            seats_[0].kind = kKinds[n - 1][0];
            seats_[1].kind = kKinds[n - 1][1];
            return true;
        }
        Say(Msg::kBadValue);
    }
}

bool Dialogue::ChooseAI(int seat) {
    for (;;) {
        Say(Msg::kAIHeading, seat + 1);
        for (const IAIInfo* info = catalogue_; info != nullptr; info = info->GetNext()) {
            const char* name = info->GetName();
            Say(Msg::kAIEntry, static_cast<int>(info->GetId()), name != nullptr ? name : "");
        }
        if (!ReadOrEnd()) {
            return false;
        }
        const int n = std::atoi(line_);
        for (const IAIInfo* info = catalogue_; info != nullptr; info = info->GetNext()) {
            if (info->GetId() == n) {
                seats_[seat].aiId = n;
                return true;
            }
        }
        Say(Msg::kBadValue);
    }
}

bool Dialogue::BeginMatch() {
    if (!system_->SetupPlayers(&seats_[0], &seats_[1])) {
        return Fail(kSetupFailed);
    }
    Say(Msg::kMatchStart);
    if (!system_->StartGame()) {
        return Fail(kStartFailed);
    }
    blackCount_ = 0;
    whiteCount_ = 0;
    return true;
}

// One time round the turn loop: the board for the colour to move, then the
// prompt of that kind of turn.
bool Dialogue::Turn() {
    const GameState state = system_->GetState();
    if (state == GAME_OVER) {
        return GameOver();
    }
    if (state != BLACK_TURN && state != WHITE_TURN) {
        return Fail(kBadState);
    }
    const int seat = state == BLACK_TURN ? 0 : 1;
    const Disc colour = state == BLACK_TURN ? BLACK : WHITE;
    Draw(colour);
    CountDiscs();
    if (seats_[seat].kind != HUMAN) {
        return ComputerMoves(seat);
    }
    Say(Msg::kHumanTurn, seat + 1);
    SayCounts();
    return board_->HasLegalMove(colour) ? PersonMoves() : PersonPasses();
}

// Asks for a square until one is played or a command is taken; a refused
// square does not draw the board again.
bool Dialogue::PersonMoves() {
    for (;;) {
        Say(Msg::kEnterSquare);
        if (!ReadOrEnd()) {
            return false;
        }
        if (Command()) {
            return true;
        }
        const Position move = Square();
        if (system_->PlayMove(&move)) {
            return true;
        }
        Say(Msg::kBadSquare);
    }
}

bool Dialogue::PersonPasses() {
    Say(Msg::kMustPass);
    Say(Msg::kPressReturn);
    if (!ReadOrEnd()) {
        return false;
    }
    return Command() || system_->PlayMove(nullptr) || Fail(kHumanTurnFailed);
}

bool Dialogue::ComputerMoves(int seat) {
    Say(Msg::kAITurn, seat + 1);
    SayCounts();
    Say(Msg::kPressReturn);
    if (!ReadOrEnd()) {
        return false;
    }
    return Command() || system_->PlayMove(nullptr) || Fail(kAITurnFailed);
}

// Undo and redo still work here; anything else closes the game.
bool Dialogue::GameOver() {
    Draw(BLACK);
    CountDiscs();
    Say(Msg::kGameOver);
    SayCounts();
    Say(Msg::kPressReturn);
    if (Read()) {
        return Command() || FinalScreen();
    }
    if (OutputFailed()) {
        return false;  // nothing can be shown
    }
    // The game is finished: the end of input just closes it. Lost input
    // closes it too, but the run says that it was lost, once the final
    // screen is out.
    FinalScreen();
    if (readError_ != 0 && Flush()) {
        FailStream(kReadFailed, readError_);
    }
    return false;
}

bool Dialogue::FinalScreen() {
    Draw(BLACK);
    Say(Msg::kGameOver);
    CountDiscs();
    Say(Msg::kFinalBlack, static_cast<int>(blackCount_));
    Say(Msg::kFinalWhite, static_cast<int>(whiteCount_));
    status_ = kFinished;
    return false;
}

}  // namespace

int RunConsole(FILE* in, FILE* out, FILE* err) {
    ISorveltSystem* system = CreateSorveltSystem();
    if (system == nullptr) {
        std::fputs(Text(FailureMessage(kCreateFailed)), out);
        if (std::fflush(out) != 0 || std::ferror(out)) {
            ReportStreamFailure(err, kOutputFailed, LastError());
            return kOutputFailed;
        }
        return kCreateFailed;
    }
    return RunConsoleWith(in, out, system, err);
}

int RunConsoleWith(FILE* in, FILE* out, ISorveltSystem* system, FILE* err) {
    const int status = Dialogue(in, out, err, system).Run();
    delete system;
    return status;
}
