#include "tests/support/checked_system.h"

#include "tests/support/board_text.h"
#include "tests/support/failing_alloc.h"
#include "tests/support/replay.h"
#include "tests/support/snapshot.h"

CheckedSystem::CheckedSystem(ISorveltSystem* real, std::function<void(const std::string&)> report)
    : real_(real), report_(std::move(report)) {}

CheckedSystem::~CheckedSystem() {
    delete real_;
}

void CheckedSystem::CheckBoard(const char* after) {
    failing_alloc::Suspend checking;
    IBoard* board = real_->GetBoard();
    IMoveHistory* history = real_->GetHistory();
    if (board == nullptr || history == nullptr) {
        return;
    }
    const std::string expected = ReplayLive(history);
    const std::string actual = BoardText(board);
    if (actual != expected) {
        report_(std::string("after ") + after + " the board is\n" + actual +
                "but the history gives\n" + expected);
    }
}

bool CheckedSystem::Watch(const char* what, const std::function<bool()>& op) {
    const std::string before = StateSnapshot(real_);
    const bool ok = op();
    if (!ok && StateSnapshot(real_) != before) {
        report_(std::string("refused ") + what + " changed the game:\n" + before + "became\n" +
                StateSnapshot(real_));
    }
    CheckBoard(what);
    return ok;
}

bool CheckedSystem::Checked(const char* what, bool (ISorveltSystem::*op)()) {
    return Watch(what, [&] { return (real_->*op)(); });
}

bool CheckedSystem::SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) {
    const GameState stateBefore = real_->GetState();
    const std::string before = StateSnapshot(real_);
    const bool ok = real_->SetupPlayers(black, white);
    const GameState state = real_->GetState();
    if (stateBefore != WAIT_PLAYERS && stateBefore != READY) {
        // Between games only: refused without any change.
        if (ok || StateSnapshot(real_) != before) {
            report_("SetupPlayers during a game was not refused cleanly");
        }
    } else if (state != (ok ? READY : WAIT_PLAYERS)) {
        // A refused set-up may have unseated the old players, nothing more.
        report_("SetupPlayers left the state " + std::to_string(state));
    }
    CheckBoard("SetupPlayers");
    return ok;
}

bool CheckedSystem::StartGame() {
    return Checked("StartGame", &ISorveltSystem::StartGame);
}
bool CheckedSystem::StopGame() {
    return Checked("StopGame", &ISorveltSystem::StopGame);
}
bool CheckedSystem::Undo() {
    return Checked("Undo", &ISorveltSystem::Undo);
}
bool CheckedSystem::Redo() {
    return Checked("Redo", &ISorveltSystem::Redo);
}

bool CheckedSystem::PlayMove(const Position* position) {
    return Watch("PlayMove", [&] { return real_->PlayMove(position); });
}
