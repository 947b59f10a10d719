#ifndef SORVELT_TESTS_SUPPORT_CHECKED_SYSTEM_H
#define SORVELT_TESTS_SUPPORT_CHECKED_SYSTEM_H

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"
#include "game/i_sorvelt_system.h"
#include "tests/support/forwarding_system.h"

// Wraps a system and checks the game's invariants after every operation: a
// refused operation changes nothing, every live record is a legal move or a
// forced pass, and the board always equals the starting position with the
// history's live records played on it. Each violation is passed to `report`.
//
// The checks are incremental: the wrapper keeps its own copy of the live
// records with the board after each. After an operation one walk of the
// history tells which step it took and compares the older records with the
// copy; a new record is played on the copy, and the board is compared with
// the copy's last board, so a check costs about as much as the operation.
// The copy is played by the search player's bitboard rules, not the engine's:
// a second, independent reading of the rules, and a far cheaper one.
// The whole history is replayed only when it cannot be explained by one step,
// and when the wrapper is deleted. The checks allocate nothing the failing
// allocator sees.
class CheckedSystem : public ForwardingSystem {
  public:
    CheckedSystem(ISorveltSystem* real, std::function<void(const std::string&)> report);
    ~CheckedSystem() override;

    bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) override;
    bool StartGame() override;
    bool StopGame() override;
    bool Undo() override;
    bool Redo() override;
    bool PlayMove(const Position* position) override;

    // Replays the whole history against the board now, and starts the
    // incremental checks afresh from it.
    void CheckBoard(const char* after);

    // One live record as the history tells it.
    struct Ply {
        Position position;
        Disc disc = EMPTY;
        bool isPass = false;
    };

    // A board as the squares of each colour: bit SquareAt(x, y) is {x, y}.
    struct Discs {
        uint64_t black = 0;
        uint64_t white = 0;
        bool operator==(const Discs& that) const {
            return black == that.black && white == that.white;
        }
        bool operator!=(const Discs& that) const { return !(*this == that); }
    };

  private:
    using Cells = std::array<int32_t, kSquareCount>;
    // What an operation may be compared with: taken before it runs.
    struct Before {
        GameState state = WAIT_PLAYERS;
        uint32_t records = 0;
        size_t live = 0;
        Cells cells{};
    };

    Before Take();
    bool Same(const Before& before);
    bool Watch(const char* what, const std::function<bool()>& op);
    bool Checked(const char* what, bool (ISorveltSystem::*op)());
    // What one operation did to the live records.
    enum class Step { kSame, kAdded, kTakenBack, kCleared };
    // Reads which step the history took from the copy, comparing the records
    // the copy keeps: through the interface only the top ones (each record
    // there costs a walk from the newest), in the engine's own list every one
    // in a single walk. False when no single step explains it.
    bool ReadStepByIndex(Step* step, Ply* top);
    bool ReadStep(const MoveHistory& history, Step* step, Ply* top);
    // Brings the copy up to the history after one operation; false when the
    // history did not move by at most one record at its top.
    bool Follow(const char* what);
    void CheckTop(const char* what);
    void CheckAfter(const char* what);
    bool ReadPly(int32_t index, Ply* ply);
    Cells ReadCells();
    // Whether the real board holds these cells, compared where it keeps them.
    bool BoardHolds(const Cells& cells);
    // Brings top_ from the copy's board `from` to `to`, where they differ.
    void MoveTop(const Discs& from, const Discs& to);
    // The engine's own board and history behind the interfaces, if they are
    // those; asked of the type system once per object.
    const Board* OwnBoard(IBoard* board);
    const MoveHistory* OwnHistory(IMoveHistory* history);
    std::string RefusedText(const Before& before);

    std::function<void(const std::string&)> report_;
    std::vector<Ply> plies_;     // the live records, oldest first
    std::vector<Discs> boards_;  // boards_[k]: the board after k live records
    Cells top_{};                // boards_.back() as cells, as the real board holds them
    bool synced_ = false;        // whether the copy follows the history
    IBoard* castBoard_ = nullptr;
    const Board* ownBoard_ = nullptr;
    IMoveHistory* castHistory_ = nullptr;
    const MoveHistory* ownHistory_ = nullptr;
};

#endif
