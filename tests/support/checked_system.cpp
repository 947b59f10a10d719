/*
 * Runs the game's operations on the wrapped system and compares each outcome with a private copy
 * of the game. Watch, or SetupPlayers in its own way, takes a snapshot, runs the operation and
 * calls CheckAfter. There Follow reads the step the history took and applies it to plies_, boards_
 * and top_, and CheckTop compares the real board with top_. While synced_ is false, or when no
 * single step fits, CheckBoard rebuilds the copy from the whole history instead. Once filled,
 * boards_ has one entry more than plies_, the starting position first.
 */
#include "tests/support/checked_system.h"

#include <algorithm>
#include <iterator>

#include "ai/search/bitboard.h"
#include "engine/board.h"
#include "engine/move_history.h"
#include "engine/move_record.h"
#include "tests/support/board_text.h"
#include "tests/support/checked_board.h"
#include "tests/support/failing_alloc.h"
#include "tests/support/replay.h"

namespace {

using checked_board::Discs;

const Discs kStart = checked_board::DiscsOf(Board());

}  // namespace

using namespace checked_board;

CheckedSystem::CheckedSystem(ISorveltSystem* real, std::function<void(const std::string&)> report)
    : ForwardingSystem(real), report_(std::move(report)) {
    failing_alloc::Suspend checking;
    plies_.reserve(128);
    boards_.reserve(129);
    CheckBoard("creation");
}

CheckedSystem::~CheckedSystem() {
    // With the engine's own history, ReadStep has compared the older records too, so no closing
    // replay is needed.
    if (dynamic_cast<const MoveHistory*>(real_->GetHistory()) == nullptr) {
        // Through the interface only the top was compared after each step.
        CheckBoard("the last operation");
    }
}

// The ply is reset before the call, so nothing of an earlier record stays in it. Callers take
// false as the end of the live records.
bool CheckedSystem::ReadPly(int32_t index, Ply* ply) {
    IMoveHistory* history = real_->GetHistory();
    *ply = Ply();
    return history->GetMove(&ply->position, &ply->disc, &ply->isPass, index);
}

// The cast runs again only when the pointer changes. Null needs no case of its own, since both
// cached fields start as null.
const MoveHistory* CheckedSystem::OwnHistory(IMoveHistory* history) {
    if (history != castHistory_) {
        castHistory_ = history;
        ownHistory_ = dynamic_cast<const MoveHistory*>(history);
    }
    return ownHistory_;
}

const Board* CheckedSystem::OwnBoard(IBoard* board) {
    if (board != castBoard_) {
        castBoard_ = board;
        ownBoard_ = dynamic_cast<const Board*>(board);
    }
    return ownBoard_;
}

bool CheckedSystem::BoardHolds(const Cells& cells) {
    if (const Board* own = OwnBoard(real_->GetBoard())) {
        return std::equal(cells.begin(), cells.end(), std::begin(own->cells));
    }
    return ReadCells() == cells;
}

CheckedSystem::Cells CheckedSystem::ReadCells() {
    IBoard* board = real_->GetBoard();
    if (const Board* own = OwnBoard(board)) {
        return CellsOf(*own);  // one copy instead of a call per square
    }
    Cells cells{};
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = 0; y < kBoardSize; ++y) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            board->GetCell(&pos, &cell);
            cells[static_cast<size_t>(Board::Index(x, y))] = cell;
        }
    }
    return cells;
}

// A square that differs in either colour is visited once, and the loop step clears the lowest set
// bit. An opening move places one disc and turns one, so 2 of the 64 cells are rewritten. The
// caller must pass the board top_ matches now as `from`, or stale cells remain.
void CheckedSystem::MoveTop(const Discs& from, const Discs& to) {
    for (uint64_t changed = (from.black ^ to.black) | (from.white ^ to.white); changed != 0;
         changed &= changed - 1) {
        const int32_t square = FirstSquare(changed);
        const int32_t cell = Board::Index(ColumnOf(square), RowOf(square));
        top_[static_cast<size_t>(cell)] = CellAt(to, square);
    }
}

void CheckedSystem::CheckBoard(const char* after) {
    failing_alloc::Suspend checking;
    synced_ = false;
    IBoard* board = real_->GetBoard();
    IMoveHistory* history = real_->GetHistory();
    if (board == nullptr || history == nullptr) {
        return;
    }
    // Start the copy afresh from the history, if it can be replayed at all;
    // the boards are put in words only when they differ.
    plies_.clear();
    boards_.clear();
    Discs replay = kStart;
    boards_.push_back(replay);
    Ply ply;
    bool replayed = true;
    for (int32_t i = 0; ReadPly(i, &ply); ++i) {
        // The replay stops at the first record that cannot be played, and the copy then ends just
        // before it.
        if (!Play(&replay, ply)) {
            replayed = false;
            break;
        }
        plies_.push_back(ply);
        boards_.push_back(replay);
    }
    top_ = CellsOf(boards_.back());
    if (replayed && BoardHolds(top_)) {
        synced_ = true;
        return;
    }
    // Reached when the copy refused a record or its last board differs; the texts then decide
    // whether there is anything to report.
    const std::string expected = ReplayLive(history);
    const std::string actual = BoardText(board);
    if (actual != expected) {
        report_(std::string("after ") + after + " the board is\n" + actual +
                "but the history gives\n" + expected);
    }
    // If every record could be played, the copy can be followed again even after a report. A copy
    // cut short cannot, so the next check replays again.
    synced_ = replayed;
}

// Finds the new length by probing around s, the copy's length. With s = 3, a record at index 4
// means more than one was added, one at 3 is the new top, and one at 2 means the length is
// unchanged. Otherwise a match at index 1 means one was taken back, and an empty history means a
// new game.
bool CheckedSystem::ReadStepByIndex(Step* step, Ply* top) {
    const int32_t s = static_cast<int32_t>(plies_.size());
    Ply ply;
    if (ReadPly(s + 1, &ply)) {
        return false;
    }
    const auto same = [&](int32_t index) {
        Ply kept;
        const Ply& copy = plies_[static_cast<size_t>(index)];
        return ReadPly(index, &kept) && SamePly(kept, copy);
    };
    if (ReadPly(s, top)) {
        *step = Step::kAdded;  // a move or pass played, or one redone
        return s == 0 || same(s - 1);
    }
    *step = Step::kSame;
    if (s == 0) {
        return true;
    }
    if (ReadPly(s - 1, &ply)) {
        return same(s - 1);  // as many as before, the same on top
    }
    if (s == 1 || same(s - 2)) {
        *step = Step::kTakenBack;
        return true;
    }
    *step = Step::kCleared;
    return !ReadPly(0, &ply);
}

// Undone records stay at the head of the list, so the live count is the total less undoneCount.
// With a copy of 5, a total of 5 and one undone give 4 live: one taken back, one node skipped,
// four compared.
bool CheckedSystem::ReadStep(const MoveHistory& history, Step* step, Ply* top) {
    const uint32_t count = history.records.Count();
    // Without this test the unsigned subtraction below would wrap.
    if (history.undoneCount > count) {
        return false;
    }
    const size_t live = count - history.undoneCount;
    const size_t s = plies_.size();
    size_t kept = s;  // how many of the copy's records lie below any new one
    // The order decides when s is 1 and live is 0: that counts as taken back, which leaves the
    // same empty copy as cleared.
    if (live == s + 1) {
        *step = Step::kAdded;
    } else if (live == s) {
        *step = Step::kSame;
    } else if (live + 1 == s) {
        *step = Step::kTakenBack;
        kept = live;
    } else if (live == 0) {
        *step = Step::kCleared;
        kept = 0;
    } else {
        return false;
    }
    // Newest first: the undone records, then the live ones.
    const auto* node = history.records.Head();
    for (uint32_t skip = history.undoneCount; skip > 0 && node != nullptr; --skip) {
        node = node->next;
    }
    if (*step == Step::kAdded) {
        if (node == nullptr) {
            return false;
        }
        *top = PlyOf(*node->entry);
        node = node->next;
    }
    for (size_t k = kept; k > 0; --k, node = node->next) {
        if (node == nullptr || !SamePly(PlyOf(*node->entry), plies_[k - 1])) {
            return false;
        }
    }
    // A node left over means the list is longer than its counts say.
    return node == nullptr;
}

bool CheckedSystem::Follow(const char* after) {
    Step step = Step::kSame;
    Ply top;
    const MoveHistory* own = OwnHistory(real_->GetHistory());
    if (!(own != nullptr ? ReadStep(*own, &step, &top) : ReadStepByIndex(&step, &top))) {
        return false;
    }
    switch (step) {
        case Step::kAdded: {
            Discs board = boards_.back();
            if (!Play(&board, top)) {
                report_(std::string("after ") + after + " record " + std::to_string(plies_.size()) +
                        (top.isPass ? " passes with a legal move" : " is not a legal move"));
                synced_ = false;
                // True keeps CheckAfter from replaying at once, and the cleared synced_ makes it
                // skip CheckTop, so the fault is reported once here. The next check replays the
                // history.
                return true;
            }
            plies_.push_back(top);
            // top_ is moved first, while boards_.back() is still the board it matches.
            MoveTop(boards_.back(), board);
            boards_.push_back(board);
            break;
        }
        case Step::kTakenBack:
            plies_.pop_back();
            // A record was taken back, so plies_ had at least one and boards_ at least two; the
            // index cannot wrap.
            MoveTop(boards_.back(), boards_[boards_.size() - 2]);
            boards_.pop_back();
            break;
        case Step::kCleared:
            plies_.clear();  // a new game
            MoveTop(boards_.back(), boards_.front());
            boards_.resize(1);
            break;
        case Step::kSame:
            break;
    }
    return true;
}

void CheckedSystem::CheckTop(const char* after) {
    if (!BoardHolds(top_)) {
        report_(std::string("after ") + after + " the board is\n" + CellsText(ReadCells()) +
                "but the history gives\n" + CellsText(top_));
        // Compare with the whole replay from now on, as the report says.
        synced_ = false;
    }
}

// The live count comes from the copy, not the history, so CheckAfter must bring the copy up to
// date before Same compares it.
CheckedSystem::Before CheckedSystem::Take() {
    Before before;
    before.state = real_->GetState();
    if (real_->GetBoard() != nullptr && real_->GetHistory() != nullptr) {
        before.records = real_->GetHistory()->GetCount();
        before.live = plies_.size();
        before.cells = ReadCells();
    }
    return before;
}

bool CheckedSystem::Same(const Before& before) {
    if (real_->GetState() != before.state) {
        return false;
    }
    if (real_->GetBoard() == nullptr || real_->GetHistory() == nullptr) {
        return true;
    }
    return real_->GetHistory()->GetCount() == before.records && plies_.size() == before.live &&
           BoardHolds(before.cells);
}

std::string CheckedSystem::RefusedText(const Before& before) {
    const auto text = [](GameState state, uint32_t records, size_t live, const Cells& cells) {
        return "state " + std::to_string(state) + "\n" + CellsText(cells) + "records " +
               std::to_string(records) + ", live " + std::to_string(live) + "\n";
    };
    IMoveHistory* history = real_->GetHistory();
    return text(before.state, before.records, before.live, before.cells) + "became\n" +
           text(real_->GetState(), history != nullptr ? history->GetCount() : 0, plies_.size(),
                real_->GetBoard() != nullptr ? ReadCells() : Cells());
}

void CheckedSystem::CheckAfter(const char* what) {
    if (real_->GetBoard() == nullptr || real_->GetHistory() == nullptr) {
        return;
    }
    // synced_ is tested again because Follow clears it after reporting an illegal record.
    if (!synced_ || !Follow(what)) {
        CheckBoard(what);
    } else if (synced_) {
        CheckTop(what);
    }
}

bool CheckedSystem::Watch(const char* what, const std::function<bool()>& op) {
    const Before before = Take();
    const bool ok = op();
    // Suspended only now, so that the operation itself still meets the failing allocator.
    failing_alloc::Suspend checking;
    CheckAfter(what);
    if (!ok && !Same(before)) {
        report_(std::string("refused ") + what + " changed the game:\n" + RefusedText(before));
    }
    return ok;
}

bool CheckedSystem::Checked(const char* what, bool (ISorveltSystem::*op)()) {
    return Watch(what, [&] { return (real_->*op)(); });
}

// Does not go through Watch, because a refused set-up between games may change the state, which
// Watch would report.
bool CheckedSystem::SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) {
    const Before before = Take();
    const bool ok = real_->SetupPlayers(black, white);
    failing_alloc::Suspend checking;
    const GameState state = real_->GetState();
    CheckAfter("SetupPlayers");
    if (before.state != WAIT_PLAYERS && before.state != READY) {
        // Between games only: refused without any change.
        if (ok || !Same(before)) {
            report_("SetupPlayers during a game was not refused cleanly");
        }
    } else if (state != (ok ? READY : WAIT_PLAYERS)) {
        // A refused set-up may have unseated the old players, nothing more.
        report_("SetupPlayers left the state " + std::to_string(state));
    }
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

// Needs its own lambda, since Checked takes only operations without arguments. A null position is
// passed on unchanged.
bool CheckedSystem::PlayMove(const Position* position) {
    return Watch("PlayMove", [&] { return real_->PlayMove(position); });
}
