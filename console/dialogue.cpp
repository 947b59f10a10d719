#include "console/dialogue.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "console/console_streams.h"
#include "console/failure_message.h"
#include "console/messages.h"
#include "console/undo_redo.h"
#include "game/i_sorvelt_system.h"

namespace {

// Every answer passes through one buffer of this size: at most 15 bytes count.
constexpr int32_t kLineSize = 16;

// The number a menu answer starts with, read as atoi reads it (blanks, a
// sign, digits: "3abc" is 3, "abc" is 0); false for one beyond the range of
// int, which no menu offers. atoi's own overflow is undefined.
bool MenuNumber(const char* answer, int* number) {
    errno = 0;
    const long long n = std::strtoll(answer, nullptr, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX) {
        return false;
    }
    *number = static_cast<int>(n);
    return true;
}

// Each step of the dialogue answers whether the run goes on; a step that ends
// it leaves the exit status in status_.
class Dialogue {
  public:
    Dialogue(FILE* in, FILE* out, FILE* err, ISorveltSystem* system, bool padDiscs)
        : streams_(in, out, err), system_(system) {
        if (padDiscs) {
            streams_.PadDiscs();
        }
    }

    int Run() {
        if (Start() && ChooseSeats() && BeginMatch()) {
            while (Turn()) {
            }
        }
        // The last screen or message must reach the player too, also after
        // lost input; an output failure already reported stands.
        if (!streams_.Flush()) {
            status_ = kOutputFailed;
        }
        return status_;
    }

  private:
    template <typename... Args>
    void Say(Msg id, Args... args) {
        streams_.Write(id, args...);
    }
    void SayCounts() {
        Say(Msg::kCounts, static_cast<int>(blackCount_), static_cast<int>(whiteCount_));
    }
    void Draw(Disc colour) { streams_.WriteBoard(board_, colour); }
    // Ends the run with the status, after its message.
    bool Fail(ExitStatus status) {
        Say(FailureMessage(status));
        return End(status);
    }
    // Ends the run with the status; its message, if any, is out.
    bool End(ExitStatus status) {
        status_ = status;
        return false;
    }
    // Puts the prompt out and reads the answer into line_; without an answer
    // the run ends, and the status says why.
    bool Ask() {
        if (!streams_.Flush()) {
            return End(kOutputFailed);
        }
        switch (streams_.Read(line_, kLineSize)) {
            case Input::kLine:
                return true;
            case Input::kEnd:
                return Fail(kEndOfInput);
            case Input::kError:
                break;
        }
        streams_.ReportReadError();
        return End(kReadFailed);
    }
    // A square is its first two bytes, letter then digit; nothing is
    // range-checked here, the engine refuses what is off the board.
    Position Square() const {
        return Position{static_cast<signed char>(line_[0]) - kFirstColumn,
                        static_cast<signed char>(line_[1]) - kFirstRow};
    }
    // True when the answer was u or r, carried out and answered.
    bool UndoOrRedo() {
        Msg said = Msg::kCount;
        if (!CarryOutUndoRedo(system_, line_, &said)) {
            return false;
        }
        Say(said);
        return true;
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

    ConsoleStreams streams_;
    ISorveltSystem* system_;
    IBoard* board_ = nullptr;
    IAIInfo* catalogue_ = nullptr;
    PlayerConfig seats_[2];
    char line_[kLineSize] = {};
    int32_t blackCount_ = 0;
    int32_t whiteCount_ = 0;
    ExitStatus status_ = kFinished;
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
        if (!Ask()) {
            return false;
        }
        int n = 0;
        if (MenuNumber(line_, &n) && n >= 1 && n <= 4) {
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
        if (!Ask()) {
            return false;
        }
        int n = 0;
        const bool inRange = MenuNumber(line_, &n);
        for (const IAIInfo* info = catalogue_; inRange && info != nullptr; info = info->GetNext()) {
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
    const Disc colour = TurnColour(state);
    if (!IsColour(colour)) {
        return Fail(kBadState);
    }
    const int seat = colour == BLACK ? 0 : 1;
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
        if (!Ask()) {
            return false;
        }
        if (UndoOrRedo()) {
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
    if (!Ask()) {
        return false;
    }
    return UndoOrRedo() || system_->PlayMove(nullptr) || Fail(kHumanTurnFailed);
}

bool Dialogue::ComputerMoves(int seat) {
    Say(Msg::kAITurn, seat + 1);
    SayCounts();
    Say(Msg::kPressReturn);
    if (!Ask()) {
        return false;
    }
    return UndoOrRedo() || system_->PlayMove(nullptr) || Fail(kAITurnFailed);
}

// Undo and redo still work here; anything else closes the game.
bool Dialogue::GameOver() {
    Draw(BLACK);
    CountDiscs();
    Say(Msg::kGameOver);
    SayCounts();
    Say(Msg::kPressReturn);
    if (!streams_.Flush()) {
        return End(kOutputFailed);  // nothing can be shown
    }
    const Input input = streams_.Read(line_, kLineSize);
    if (input == Input::kLine) {
        return UndoOrRedo() || FinalScreen();
    }
    // The game is finished: the end of input just closes it. Lost input
    // closes it too, but the run says that it was lost, once the final
    // screen is out.
    FinalScreen();
    if (input == Input::kError) {
        if (!streams_.Flush()) {
            return End(kOutputFailed);
        }
        streams_.ReportReadError();
        return End(kReadFailed);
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

int RunDialogue(FILE* in, FILE* out, FILE* err, bool padDiscs) {
    ISorveltSystem* system = CreateSorveltSystem();
    if (system == nullptr) {
        std::fputs(Text(FailureMessage(kCreateFailed)), out);
        if (std::fflush(out) != 0 || std::ferror(out)) {
            ReportStreamFailure(err, kOutputFailed, LastStreamError());
            return kOutputFailed;
        }
        return kCreateFailed;
    }
    return RunDialogueWith(in, out, system, err, padDiscs);
}

int RunDialogueWith(FILE* in, FILE* out, ISorveltSystem* system, FILE* err, bool padDiscs) {
    const int status = Dialogue(in, out, err, system, padDiscs).Run();
    delete system;
    return status;
}
