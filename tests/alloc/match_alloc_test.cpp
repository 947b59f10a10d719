// Match control and the catalogue under scarce memory: each scenario runs once
// for every allocation it makes, with that allocation refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/ai_registry.h"
#include "game/game.h"
#include "game/sorvelt_system.h"
#include "tests/support/alloc_sweep.h"
#include "tests/support/board_text.h"
#include "tests/support/failing_alloc.h"
#include "tests/support/openings.h"
#include "tests/support/replay.h"
#include "tests/support/snapshot.h"

namespace {

using failing_alloc::Sweep;

// One operation of a scripted game. A refusal is allowed only when an
// allocation was refused inside it; it must change nothing, and the same
// operation must then succeed.
void Step(ISorveltSystem* system, const std::function<bool()>& op, const std::string& what) {
    // The failure count is read after the snapshot, so only an allocation refused inside op can
    // excuse a refusal.
    const std::string before = StateSnapshot(system);
    const uint64_t failuresBefore = failing_alloc::Failures();
    if (!op()) {
        ASSERT_GT(failing_alloc::Failures(), failuresBefore) << what << " refused for nothing";
        ASSERT_EQ(StateSnapshot(system), before) << what << " changed the game when refused";
        // With the n-th allocation spent, the repeat meets no further failure and has to go
        // through.
        ASSERT_TRUE(op()) << what << " refused again";
    }
    failing_alloc::Suspend checking;
    // Board and history are checked against each other: replaying the live moves must give the
    // board as it stands, which catches discs changed without a record and a record without its
    // discs.
    ASSERT_EQ(BoardText(system->GetBoard()), ReplayLive(system->GetHistory())) << what;
}

// GameData makes the board first and the history second, so n picks the part that is missing. The
// refusals are the same in both rounds, as a move needs the two together.
TEST(MatchAlloc, GameDataWithoutItsPartsRefusesEverything) {
    for (uint64_t n : {1u, 2u}) {
        failing_alloc::FailAt(n);
        GameData data;
        // Allocations are counted from 1, so 0 refuses none; what the calls below refuse, they
        // refuse for the missing part.
        failing_alloc::FailAt(0);
        EXPECT_EQ(data.board == nullptr, n == 1);
        EXPECT_EQ(data.history == nullptr, n == 2);
        const Position d3{3, 2};
        EXPECT_FALSE(data.Reset());
        EXPECT_FALSE(data.PlayOrPass(&d3, BLACK));
        EXPECT_FALSE(data.PlayOrPass(nullptr, BLACK));
        EXPECT_FALSE(data.UndoLast());
        EXPECT_FALSE(data.RedoNext());
        const Disc squares[kSquareCount] = {};
        EXPECT_FALSE(data.SetUp(squares));
    }
}

TEST(MatchAlloc, GameWithoutDataRefusesEverything) {
    for (uint64_t n : {1u, 2u, 3u}) {
        failing_alloc::FailAt(n);
        Game game;
        failing_alloc::FailAt(0);
        HumanPlayer a;
        HumanPlayer b;
        // Whichever of the first three allocations is refused, the board or the history is
        // missing, and either getter may be the null one.
        EXPECT_TRUE(game.GetBoard() == nullptr || game.GetHistory() == nullptr);
        EXPECT_FALSE(game.SeatPlayers(&a, &b));
        EXPECT_EQ(game.GetState(), WAIT_PLAYERS);
        EXPECT_FALSE(game.StartGame());
        EXPECT_FALSE(game.PlayTurn());
        EXPECT_FALSE(game.Undo());
        // A refused seating must not leave a player tied to a game that cannot run.
        EXPECT_EQ(a.board, nullptr);
    }
}

TEST(MatchAlloc, RegistryNumbersWhatItCouldMake) {
    // The counts below add up as 1 + 1 + 3 + 1 = 6 with one AI and 1 + 2 + 7 * 3 + 1 = 25 with
    // seven.
    const uint64_t clean = Sweep([](uint64_t n) {
        failing_alloc::FailAt(n);
        AIRegistry registry;
        int32_t expected = 1;
        for (IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
            // Ids stay 1, 2, 3 without a gap even when an entry could not be made: those behind a
            // lost one move up.
            EXPECT_EQ(info->GetId(), expected++);
        }
        AIPlayer* ai = registry.CreateAIById(1);
        // Read after CreateAIById, so it covers the registry and the player alike. As ids close
        // over a lost entry, the first is sure to be Random only in a run without failure.
        if (!failing_alloc::Failed()) {
            EXPECT_NE(ai, nullptr);
            EXPECT_STREQ(registry.GetInfoList()->GetName(), "Random");
        }
        delete ai;
    });
#ifndef SORVELT_SEARCH_AI
    // Array, provider, entry, name, description, then the player.
    EXPECT_EQ(clean, 6u);
#else
    // Array, two providers, entry, name and description for each of the
    // seven rows, the player.
    EXPECT_EQ(clean, 25u);
#endif
}

TEST(MatchAlloc, CreatingTheSystemNeverCrashes) {
    Sweep([](uint64_t n) {
        failing_alloc::FailAt(n);
        std::unique_ptr<ISorveltSystem> system(CreateSorveltSystem());
        if (system == nullptr) {
            // Only the system object itself, the first allocation, may cost the whole system; a
            // later failure leaves one that still answers calls.
            EXPECT_EQ(n, 1u);
            return;
        }
        // Taken before SetupPlayers, which allocates too: the n-th allocation may fall there and
        // refuse the seats of a whole system, so the last check also asks for a run without
        // failure.
        const bool whole = system->GetBoard() != nullptr && system->GetHistory() != nullptr &&
                           system->GetAIInfoList() != nullptr;
        const PlayerConfig human{HUMAN, 0};
        const PlayerConfig ai{AI, 1};
        const bool seated = system->SetupPlayers(&human, &ai);
        if (system->GetBoard() == nullptr || system->GetHistory() == nullptr) {
            EXPECT_FALSE(seated);
            EXPECT_NE(system->GetState(), BLACK_TURN);
            EXPECT_FALSE(system->StartGame());
            EXPECT_FALSE(system->PlayMove(nullptr));
            EXPECT_FALSE(system->Undo());
        }
        if (whole && !failing_alloc::Failed()) {
            EXPECT_TRUE(seated);
        }
    });
}

TEST(MatchAlloc, SettingUpPlayersOfEachKindCleansUp) {
    const PlayerConfig human{HUMAN, 0};
    const PlayerConfig ai{AI, 1};
    const PlayerConfig pairs[][2] = {{human, human}, {human, ai}, {ai, human}, {ai, ai}};
    for (const auto& pair : pairs) {
        for (bool replacing : {false, true}) {
            Sweep([&](uint64_t n) {
                SorveltSystem system;
                if (replacing) {
                    ASSERT_TRUE(system.SetupPlayers(&human, &ai));
                }
                // Armed after the first setup, so the sweep covers only the allocations of the
                // setup under test.
                failing_alloc::FailAt(n);
                const bool ok = system.SetupPlayers(&pair[0], &pair[1]);
                const bool failed = failing_alloc::Failed();
                failing_alloc::Suspend checking;
                if (!ok) {
                    ASSERT_TRUE(failed) << "refused for nothing";
                    EXPECT_EQ(system.GetState(), WAIT_PLAYERS);
                    // When a replacement is refused the earlier players are gone too: both seats
                    // are empty rather than one old and one new.
                    EXPECT_EQ(system.blackPlayer, nullptr);
                    EXPECT_EQ(system.whitePlayer, nullptr);
                    ASSERT_TRUE(system.SetupPlayers(&pair[0], &pair[1]));
                }
                EXPECT_EQ(system.GetState(), READY);
                EXPECT_EQ(system.game->player1, system.blackPlayer);
            });
        }
    }
}

// People on both seats: moves, a forced pass, undo and redo.
TEST(MatchAlloc, ScriptedGameLosesNoMoveAndNeverCorruptsTheBoard) {
    const uint64_t clean = Sweep([&](uint64_t n) {
        std::unique_ptr<ISorveltSystem> system(CreateSorveltSystem());
        ASSERT_NE(system, nullptr);
        const PlayerConfig human{HUMAN, 0};
        ASSERT_TRUE(system->SetupPlayers(&human, &human));
        ASSERT_TRUE(system->StartGame());
        ISorveltSystem* s = system.get();
        // Creation, seating and start are done, so the refusals fall on moves, undo and redo.
        failing_alloc::FailAt(n);
        for (const std::string& move : openings::kBlackMustPass) {
            const Position pos = Sq(move.c_str());
            Step(
                s, [&] { return s->PlayMove(&pos); }, move);
        }
        Step(
            s, [&] { return s->PlayMove(nullptr); }, "pass");
        Step(
            s, [&] { return s->Undo(); }, "undo pass");
        Step(
            s, [&] { return s->Undo(); }, "undo a3");
        Step(
            s, [&] { return s->Redo(); }, "redo a3");
        Step(
            s, [&] { return s->Redo(); }, "redo pass");
        ASSERT_EQ(s->GetState(), WHITE_TURN);
        Step(
            s, [&] { return s->Undo(); }, "undo pass again");
        Step(
            s, [&] { return s->Undo(); }, "undo a3 again");
        // Another white move instead of a3 drops the undone branch.
        const Position c5 = Sq("c5");
        // c5 is known to be legal, so inside Step only a refused allocation can explain a refusal.
        ASSERT_TRUE(s->GetBoard()->CanPlace(&c5, WHITE));
        Step(
            s, [&] { return s->PlayMove(&c5); }, "c5 instead");
        EXPECT_FALSE(s->Redo());
        // Eight moves and the pass make nine records; two undone leave seven live, and c5 makes
        // eight. The count includes undone records, so 8 also shows that both were dropped.
        EXPECT_EQ(s->GetHistory()->GetCount(), 8u);
    });
    // Nine moves put a disc down, the eight scripted and c5, and each needs at least its record.
    EXPECT_GT(clean, 8u);
}

}  // namespace
