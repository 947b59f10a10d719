// The invariant checks of the fuzzers and the allocation sweeps must see a
// planted fault, and only a fault.
#include "tests/support/checked_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/move_history.h"
#include "game/sorvelt_system.h"
#include "tests/support/board_text.h"
#include "tests/support/forwarding_system.h"

namespace {

// A system that lets a test change the real one behind each operation's back.
class FaultySystem : public ForwardingSystem {
  public:
    // Called after each operation with its name and result; returns the
    // result to hand on.
    using Fault = std::function<bool(SorveltSystem* real, const std::string& op, bool ok)>;

    // Delegates so that one new system reaches both the base, as an interface, and sorvelt_, as
    // the concrete type the faults need.
    explicit FaultySystem(Fault fault) : FaultySystem(new SorveltSystem(), std::move(fault)) {}

    bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) override {
        // The real operation has finished before the fault runs, since its result is an argument
        // of the call.
        return fault_(sorvelt_, "SetupPlayers", sorvelt_->SetupPlayers(black, white));
    }
    bool StartGame() override { return fault_(sorvelt_, "StartGame", sorvelt_->StartGame()); }
    bool StopGame() override { return fault_(sorvelt_, "StopGame", sorvelt_->StopGame()); }
    bool Undo() override { return fault_(sorvelt_, "Undo", sorvelt_->Undo()); }
    bool Redo() override { return fault_(sorvelt_, "Redo", sorvelt_->Redo()); }
    bool PlayMove(const Position* position) override {
        return fault_(sorvelt_, "PlayMove", sorvelt_->PlayMove(position));
    }

  private:
    FaultySystem(SorveltSystem* real, Fault fault)
        : ForwardingSystem(real), sorvelt_(real), fault_(std::move(fault)) {}

    SorveltSystem* const sorvelt_;  // the one the base owns
    Fault fault_;
};

// These unchecked casts rely on SorveltSystem using the engine's own Board and MoveHistory. They
// let a fault change cells and records directly, past the interface.
Board* BoardOf(SorveltSystem* real) {
    return static_cast<Board*>(real->GetBoard());
}
MoveHistory* HistoryOf(SorveltSystem* real) {
    return static_cast<MoveHistory*>(real->GetHistory());
}

// Two people: c4 c3 c2 b4 a5, two undos and a redo, a refused square, b3
// instead of a5, a refused redo; then a second game.
std::string Play(const FaultySystem::Fault& fault) {
    // Declared outside the block, so the system is deleted, and has made its last report, before
    // the text is returned.
    std::string violations;
    {
        CheckedSystem system(new FaultySystem(fault),
                             [&](const std::string& v) { violations += v + "\n"; });
        const auto play = [&](const char* square) {
            const Position pos = Sq(square);
            return system.PlayMove(&pos);
        };
        const PlayerConfig human{HUMAN, 0};
        system.SetupPlayers(&human, &human);
        system.StartGame();
        for (const char* square : {"c4", "c3", "c2", "b4", "a5"}) {
            play(square);
        }
        system.Undo();
        system.Undo();
        system.Redo();
        play("c4");
        play("b3");
        system.Redo();
        system.StopGame();
        system.StartGame();
        play("d3");
    }
    return violations;
}

bool NoFault(SorveltSystem*, const std::string&, bool ok) {
    return ok;
}

TEST(CheckedSystem, AGameWithUndoRedoAndRestartIsClean) {
    EXPECT_EQ(Play(NoFault), "");
}

TEST(CheckedSystem, AComputerGameUndoneAndRedoneIsClean) {
    std::string violations;
    {
        CheckedSystem system(new FaultySystem(NoFault),
                             [&](const std::string& v) { violations += v + "\n"; });
        const PlayerConfig random{AI, 1};
        std::srand(3);
        ASSERT_TRUE(system.SetupPlayers(&random, &random));
        ASSERT_TRUE(system.StartGame());
        int turns = 0;
        while (system.GetState() != GAME_OVER && turns < 200) {
            ASSERT_TRUE(system.PlayMove(nullptr));
            ++turns;
        }
        // There is one Undo for each PlayMove call, so every turn, pass or move, must come back in
        // a single step. The Undo after the loop finds nothing left and must be refused.
        for (int i = 0; i < turns; ++i) {
            ASSERT_TRUE(system.Undo());
        }
        EXPECT_FALSE(system.Undo());
        for (int i = 0; i < turns; ++i) {
            ASSERT_TRUE(system.Redo());
        }
        EXPECT_EQ(system.GetState(), GAME_OVER);
    }
    // A failed ASSERT_TRUE above leaves the test before this comparison.
    EXPECT_EQ(violations, "");
}

struct PlantedFault {
    const char* name;
    FaultySystem::Fault fault;
    const char* report;  // a part of the expected report
};

const std::vector<PlantedFault>& PlantedFaults() {
    static const std::vector<PlantedFault> faults = {
        {"UndoLeavesADiscUnturned",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             if (op == "Undo" && ok) {
                 // c2 was played on c3's turned line; leave c3 black.
                 Board* board = BoardOf(real);
                 const Position c3 = Sq("c3");
                 Disc cell = EMPTY;
                 board->GetCell(&c3, &cell);
                 // Swapping the colour makes the cell differ from the history whichever disc it
                 // held.
                 board->cells[Board::Index(c3.x, c3.y)] = cell == WHITE ? BLACK : WHITE;
             }
             return ok;
         },
         "after Undo the board is"},
        {"RefusedSquareTakesBackAMove",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             // The refused move is c4 on its own disc. Undoing b4 then takes the live records from
             // 4 to 3, which Follow accepts as an ordinary step back, so only the comparison with
             // the snapshot can show it.
             if (op == "PlayMove" && !ok) {
                 real->Undo();
             }
             return ok;
         },
         "refused PlayMove changed the game"},
        {"RefusedRedoLeavesARecordToRedo",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             if (op == "Redo" && !ok) {
                 MoveHistory* history = HistoryOf(real);
                 // The extra record counts as undone, so the live records and the board stay as
                 // they were. Only the total grows, from 5 to 6 after b3, and Same must notice
                 // that.
                 if (history->records.InsertHead(new MoveRecord(BLACK))) {
                     history->records.At(0)->isPass = true;
                     ++history->undoneCount;
                 }
             }
             return ok;
         },
         "refused Redo changed the game"},
        {"RedoneMoveIsRecordedWhereNoDiscCanGo",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             if (op == "Redo" && ok) {
                 MoveHistory* history = HistoryOf(real);
                 // When b4 is redone, a5 is still undone, so undoneCount is 1 and At(1) is b4. The
                 // copy holds three records by then, hence "record 3" in the report. A disc on h8
                 // has no neighbours and turns nothing.
                 history->records.At(history->undoneCount)->position = Sq("h8");
             }
             return ok;
         },
         "after Redo record 3 is not a legal move"},
        {"AnOldRecordChanges",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             MoveHistory* history = HistoryOf(real);
             // The fifth record is first reached with a5. ReadStep meets the changed record in its
             // last comparison, so CheckBoard replays the history. There e6 is a legal opening,
             // but c3 then turns nothing and the replay stops.
             if (op == "PlayMove" && ok && history->GetCount() == 5) {
                 history->records.At(4)->position = Sq("e6");  // c4, the first move
             }
             return ok;
         },
         "after PlayMove the board is"},
        {"AnOldRecordIsLost",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             MoveHistory* history = HistoryOf(real);
             // After b4 the loss leaves three records, as many as the copy holds, so the step
             // looks like kSame. The first comparison then finds b4 where the copy has c2, and the
             // history is replayed.
             if (op == "PlayMove" && ok && history->GetCount() == 4) {
                 history->records.RemoveAt(history->records.Count() - 1);  // c4, the first move
             }
             return ok;
         },
         "after PlayMove the board is"},
        {"StartLeavesTheOldBoard",
         [](SorveltSystem* real, const std::string& op, bool ok) {
             if (op == "StartGame" && ok && real->GetHistory()->GetCount() == 0) {
                 // The cell is a1, the first character of the board's text, so the expected report
                 // begins its first row with 'x'.
                 BoardOf(real)->cells[Board::Index(0, 0)] = BLACK;
             }
             return ok;
         },
         "after StartGame the board is\nx......."},
    };
    return faults;
}

class CheckedSystemFault : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(CheckedSystemFault, IsReported) {
    const std::string violations = Play(GetParam().fault);
    // Looks for a part only, since one fault can draw several reports.
    EXPECT_NE(violations.find(GetParam().report), std::string::npos) << violations;
}

INSTANTIATE_TEST_SUITE_P(Planted, CheckedSystemFault, ::testing::ValuesIn(PlantedFaults()),
                         [](const ::testing::TestParamInfo<PlantedFault>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
