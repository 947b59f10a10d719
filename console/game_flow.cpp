/*
 * Plays one match by prompting, reading a line and handing the answer to the game system. Run
 * fetches the board and the AI list, settles both seats, starts the game and stays in TurnLoop,
 * which asks the system for its state afresh on every round. All answers share line_, so each must
 * be used before the next Read.
 */
#include "console/game_flow.h"

#include <cstdlib>

#include "console/board_view.h"
#include "console/line_reader.h"
#include "console/messages.h"
#include "console/undo_redo.h"
#include "game/i_sorvelt_system.h"

namespace {

// Every answer passes through one buffer of this size: at most 15 bytes count.
constexpr int32_t kLineSize = 16;

// The state of one run. The streams and the system are borrowed: RunConsoleWith deletes the system
// once Run has returned.
class Dialogue {
  public:
    Dialogue(FILE* in, FILE* out, ISorveltSystem* system) : in_(in), out_(out), system_(system) {}

    int Run();

  private:
    // Plain text goes through fputs, so a percent sign prints as it stands. The overload below
    // uses the text as a printf format, which its arguments must match in number and type.
    void Say(Msg id) { std::fputs(Text(id), out_); }
    template <typename... Args>
    void Say(Msg id, Args... args) {
        std::fprintf(out_, Text(id), args...);
    }
    int Fail(Msg id, ExitStatus status) {
        Say(id);
        return status;
    }
    // False at the end of input.
    bool Read() {
        // The prompt must leave the buffer before the read blocks, or a player behind a pipe would
        // not see it.
        std::fflush(out_);
        return ReadLine(in_, line_, kLineSize);
    }
    // A square is its first two bytes, letter then digit; nothing is
    // range-checked here, the engine refuses what is off the board.
    Position Square() const {
        // signed char makes bytes from 0x80 up negative whatever plain char is: 0x81 counts as
        // -127 before the subtraction.
        return Position{static_cast<signed char>(line_[0]) - kFirstColumn,
                        static_cast<signed char>(line_[1]) - kFirstRow};
    }
    // True means the line was taken as a command; the callers then read the game state again
    // instead of playing a move.
    bool Command() { return HandleUndoRedoCommand(out_, system_, line_); }
    void CountDiscs() { board_->CountDiscs(&blackCount_, &whiteCount_); }

    bool ChooseMatchType();
    bool ChooseAI(int seat);
    int TurnLoop();
    int FinalScreen();

    FILE* in_;
    FILE* out_;
    ISorveltSystem* system_;
    IBoard* board_ = nullptr;
    IAIInfo* catalogue_ = nullptr;
    // Seat 0 is black and seat 1 white; prompts show them as 1 and 2.
    PlayerConfig seats_[2];
    char line_[kLineSize] = {};
    int32_t blackCount_ = 0;
    int32_t whiteCount_ = 0;
};

int Dialogue::Run() {
    board_ = system_->GetBoard();
    IMoveHistory* history = system_->GetHistory();
    if (board_ == nullptr || history == nullptr) {
        return Fail(Msg::kInterfaceFailed, kInterfaceFailed);
    }
    catalogue_ = system_->GetAIInfoList();
    if (catalogue_ == nullptr) {
        return Fail(Msg::kAIInfoFailed, kAIInfoFailed);
    }
    seats_[0] = PlayerConfig();
    seats_[1] = PlayerConfig();
    if (!ChooseMatchType()) {
        return Fail(Msg::kEndOfInput, kEndOfInput);
    }
    // Both kinds are known by now, so only AI seats are asked about, seat 0 first.
    for (int seat = 0; seat < 2; ++seat) {
        if (seats_[seat].kind == AI && !ChooseAI(seat)) {
            return Fail(Msg::kEndOfInput, kEndOfInput);
        }
    }
    if (!system_->SetupPlayers(&seats_[0], &seats_[1])) {
        return Fail(Msg::kSetupFailed, kSetupFailed);
    }
    Say(Msg::kMatchStart);
    if (!system_->StartGame()) {
        return Fail(Msg::kStartFailed, kStartFailed);
    }
    blackCount_ = 0;
    whiteCount_ = 0;
    return TurnLoop();
}

bool Dialogue::ChooseMatchType() {
    // Row n - 1 belongs to answer n, black's seat first: answer 2 gives {AI, HUMAN}, so the AI has
    // black.
    static const PlayerKind kKinds[4][2] = {{HUMAN, AI}, {AI, HUMAN}, {HUMAN, HUMAN}, {AI, AI}};
    for (;;) {
        Say(Msg::kMenuHeading);
        Say(Msg::kMenuHumanVsAI);
        Say(Msg::kMenuAIVsHuman);
        Say(Msg::kMenuHumanVsHuman);
        Say(Msg::kMenuAIVsAI);
        if (!Read()) {
            return false;
        }
        // Text without a leading number reads as 0 and brings the menu back, while "3abc" counts
        // as 3.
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
        for (IAIInfo* info = catalogue_; info != nullptr; info = info->GetNext()) {
            const char* name = info->GetName();
            // A null name is printed as an empty one, since printf has no defined result for a
            // null string.
            Say(Msg::kAIEntry, static_cast<int>(info->GetId()), name != nullptr ? name : "");
        }
        if (!Read()) {
            return false;
        }
        const int n = std::atoi(line_);
        // The answer is matched against the ids, not the place in the list, so ids may have gaps.
        // A word reads as 0 and is accepted if an entry has that id.
        for (IAIInfo* info = catalogue_; info != nullptr; info = info->GetNext()) {
            if (info->GetId() == n) {
                seats_[seat].aiId = n;
                return true;
            }
        }
        Say(Msg::kBadValue);
    }
}

// One round shows the board and counts and ends with a move, a pass, an undo or a redo. The loop
// is left only by returning a status from Fail or FinalScreen.
int Dialogue::TurnLoop() {
    for (;;) {
        const GameState state = system_->GetState();
        // Undo still works here, so a taken command goes round again to read the state rather than
        // closing the game.
        if (state == GAME_OVER) {
            PrintBoard(out_, board_, BLACK);
            CountDiscs();
            Say(Msg::kGameOver);
            Say(Msg::kCounts, static_cast<int>(blackCount_), static_cast<int>(whiteCount_));
            Say(Msg::kPressReturn);
            // The game is finished: the end of input just closes it.
            if (Read() && Command()) {
                continue;
            }
            return FinalScreen();
        }
        // The choices below take whatever is not BLACK_TURN as white, so other states have to stop
        // here.
        if (state != BLACK_TURN && state != WHITE_TURN) {
            return Fail(Msg::kBadState, kBadState);
        }
        const int seat = state == BLACK_TURN ? 0 : 1;
        const Disc colour = state == BLACK_TURN ? BLACK : WHITE;
        PrintBoard(out_, board_, colour);
        CountDiscs();
        if (seats_[seat].kind == HUMAN) {
            Say(Msg::kHumanTurn, seat + 1);
            Say(Msg::kCounts, static_cast<int>(blackCount_), static_cast<int>(whiteCount_));
            if (board_->HasLegalMove(colour)) {
                // A refused square asks again without a new board. Both breaks lead to the
                // continue below, and so to a fresh state.
                for (;;) {
                    Say(Msg::kEnterSquare);
                    if (!Read()) {
                        return Fail(Msg::kEndOfInput, kEndOfInput);
                    }
                    if (Command()) {
                        break;
                    }
                    const Position move = Square();
                    if (system_->PlayMove(&move)) {
                        break;
                    }
                    Say(Msg::kBadSquare);
                }
                continue;
            }
            Say(Msg::kMustPass);
            Say(Msg::kPressReturn);
            if (!Read()) {
                return Fail(Msg::kEndOfInput, kEndOfInput);
            }
            // A null move is the pass. It is tried only when the line was no command, because &&
            // stops after a taken one.
            if (!Command() && !system_->PlayMove(nullptr)) {
                return Fail(Msg::kHumanTurnError, kHumanTurnFailed);
            }
            continue;
        }
        Say(Msg::kAITurn, seat + 1);
        Say(Msg::kCounts, static_cast<int>(blackCount_), static_cast<int>(whiteCount_));
        Say(Msg::kPressReturn);
        if (!Read()) {
            return Fail(Msg::kEndOfInput, kEndOfInput);
        }
        // The same null move makes the system play the AI's turn; the wait before it gives the
        // player a chance to undo.
        if (!Command() && !system_->PlayMove(nullptr)) {
            return Fail(Msg::kAITurnError, kAITurnFailed);
        }
    }
}

int Dialogue::FinalScreen() {
    PrintBoard(out_, board_, BLACK);
    Say(Msg::kGameOver);
    CountDiscs();
    Say(Msg::kFinalBlack, static_cast<int>(blackCount_));
    Say(Msg::kFinalWhite, static_cast<int>(whiteCount_));
    return kFinished;
}

}  // namespace

int RunConsole(FILE* in, FILE* out) {
    ISorveltSystem* system = CreateSorveltSystem();
    if (system == nullptr) {
        std::fputs(Text(Msg::kCreateFailed), out);
        std::fflush(out);
        return kCreateFailed;
    }
    return RunConsoleWith(in, out, system);
}

int RunConsoleWith(FILE* in, FILE* out, ISorveltSystem* system) {
    const int status = Dialogue(in, out, system).Run();
    delete system;
    // Whatever was said after the last Read, such as the final screen, has not been flushed yet.
    std::fflush(out);
    return status;
}
