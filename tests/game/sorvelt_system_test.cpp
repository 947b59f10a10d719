/*
 * Drives the game through the ISorveltSystem interface, as a front end would, and looks into the
 * implementation only to see which players sit where. Two configurations, each a kind and an id,
 * become seated players; after that PlayMove does all the work. A null move means a pass on a
 * person's turn and "make your own move" on a computer's turn. Refused calls must leave the turn
 * and the board alone, though a refused setup does empty the seats. A final test plays random
 * games and takes them back move by move.
 */
#include "game/sorvelt_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/board_text.h"
#include "tests/support/openings.h"
#include "tests/support/replay.h"

namespace {

const PlayerConfig kHuman{HUMAN, 0};
const PlayerConfig kRandom{AI, 1};
#ifndef SORVELT_SEARCH_AI
// The first id with no computer player behind it depends on the build, and the refusal test needs
// one just past the end. Ids start at 1, so with the random player on 1 this is 2.
constexpr int32_t kFirstMissingId = 2;
#else
constexpr int32_t kFirstMissingId = 8;  // the search player's levels are 2 to 7
#endif

class SystemTest : public ::testing::Test {
  protected:
    // Runs before each test, and is also called by hand inside one to get a new system for each
    // case; reset deletes the old one first.
    void SetUp() override {
        system.reset(CreateSorveltSystem());
        ASSERT_NE(system, nullptr);
        impl = static_cast<SorveltSystem*>(system.get());
    }
    void ExpectConsistent() {
        EXPECT_EQ(BoardText(system->GetBoard()), ReplayLive(system->GetHistory()));
    }
    // Gives the board as text, a snapshot to compare with later; the pointer from GetBoard would
    // show the changed board.
    std::string Board() { return BoardText(system->GetBoard()); }

    std::unique_ptr<ISorveltSystem> system;
    // Borrowed from system and valid only as long as that object lives. A test that replaces
    // system without SetUp must not use it.
    SorveltSystem* impl = nullptr;
};

TEST_F(SystemTest, NewSystemHandsOutItsParts) {
    EXPECT_EQ(system->GetState(), WAIT_PLAYERS);
    ASSERT_NE(system->GetBoard(), nullptr);
    ASSERT_NE(system->GetHistory(), nullptr);
    ASSERT_NE(system->GetAIInfoList(), nullptr);
    EXPECT_STREQ(system->GetAIInfoList()->GetName(), "Random");
    // The sevens show that GetPlayerConfig writes its arguments even before any setup: the kind
    // comes back as 0, which is neither HUMAN nor AI.
    PlayerConfig black{HUMAN, 7};
    PlayerConfig white{AI, 7};
    system->GetPlayerConfig(&black, &white);
    EXPECT_EQ(black.kind, 0);
    EXPECT_EQ(black.aiId, 0);
    EXPECT_EQ(white.kind, 0);
    EXPECT_FALSE(system->StartGame());
    EXPECT_FALSE(system->PlayMove(nullptr));
}

TEST_F(SystemTest, SetupPlayersSeatsAndRemembers) {
    // A person has no use for an id, yet it is accepted and given back unchanged.
    const PlayerConfig humanWithId{HUMAN, 5};
    ASSERT_TRUE(system->SetupPlayers(&humanWithId, &kRandom));
    EXPECT_EQ(system->GetState(), READY);
    PlayerConfig black;
    PlayerConfig white;
    system->GetPlayerConfig(&black, &white);
    EXPECT_EQ(black.kind, HUMAN);
    EXPECT_EQ(black.aiId, 5);
    EXPECT_EQ(white.kind, AI);
    EXPECT_EQ(white.aiId, 1);
    EXPECT_NE(dynamic_cast<HumanPlayer*>(impl->blackPlayer), nullptr);
    EXPECT_EQ(impl->whitePlayer->disc, WHITE);
    EXPECT_EQ(impl->game->player1, impl->blackPlayer);
}

TEST_F(SystemTest, RefusedSetupLeavesNoPlayersAndTheOldConfiguration) {
    ASSERT_TRUE(system->SetupPlayers(&kHuman, &kHuman));
    // The entries cover an id below the first, one past the last, a negative one, and kinds
    // outside the two valid ones. The last pairs its bad kind with the valid id 1, so the kind
    // alone must cause the refusal. The fault sits on either seat, as both have to be checked.
    const PlayerConfig refused[][2] = {
        {{AI, 0}, kHuman},
        {kHuman, {AI, kFirstMissingId}},
        {kHuman, {AI, -1}},
        {kHuman, {static_cast<PlayerKind>(0), 0}},
        {{static_cast<PlayerKind>(3), 1}, kHuman},
    };
    for (const auto& pair : refused) {
        EXPECT_FALSE(system->SetupPlayers(&pair[0], &pair[1]));
        EXPECT_EQ(system->GetState(), WAIT_PLAYERS);
        // The earlier players are gone although the new ones were refused, while the remembered
        // configuration still names two persons. A caller must therefore set up again before it
        // can start.
        EXPECT_EQ(impl->blackPlayer, nullptr);
        EXPECT_EQ(impl->whitePlayer, nullptr);
        PlayerConfig black;
        PlayerConfig white;
        system->GetPlayerConfig(&black, &white);
        EXPECT_EQ(black.kind, HUMAN);
        EXPECT_EQ(white.kind, HUMAN);
    }
}

TEST_F(SystemTest, SetupPlayersOnlyBetweenGames) {
    ASSERT_TRUE(system->SetupPlayers(&kHuman, &kRandom));
    // In READY the seats can be filled again without a step to empty them; the cast shows that
    // black really became a computer player.
    ASSERT_TRUE(system->SetupPlayers(&kRandom, &kHuman));
    EXPECT_NE(dynamic_cast<AIPlayer*>(impl->blackPlayer), nullptr);
    ASSERT_TRUE(system->StartGame());
    // The same pointer after the refusal proves that the seated player was not rebuilt in the
    // middle of the game.
    Player* black = impl->blackPlayer;
    EXPECT_FALSE(system->SetupPlayers(&kHuman, &kHuman));
    EXPECT_EQ(impl->blackPlayer, black);
    EXPECT_EQ(system->GetState(), BLACK_TURN);
    ASSERT_TRUE(system->PlayMove(nullptr));
    ASSERT_TRUE(system->StopGame());
    EXPECT_TRUE(system->SetupPlayers(&kHuman, &kHuman));
}

TEST_F(SystemTest, PlayMoveRoutesBySeatKind) {
    ASSERT_TRUE(system->SetupPlayers(&kHuman, &kRandom));
    ASSERT_TRUE(system->StartGame());
    const std::string start = Board();
    // In order: a1 turns nothing, d4 is occupied, column 9 is off the board, and both coordinates
    // are negative. Off-board values must be refused before they serve as indexes.
    const Position bad[] = {{0, 0}, {3, 3}, {9, 2}, {-49, -49}};
    for (const Position& pos : bad) {
        EXPECT_FALSE(system->PlayMove(&pos));
    }
    EXPECT_FALSE(system->PlayMove(nullptr));  // black can move, so no pass
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(system->GetState(), BLACK_TURN);
    const Position d3 = Sq("d3");
    ASSERT_TRUE(system->PlayMove(&d3));
    EXPECT_EQ(system->GetState(), WHITE_TURN);
    const std::string afterD3 = Board();
    const Position c3 = Sq("c3");
    // White could legally play c3 here, so the refusal comes from the kind of seat and not from
    // the rules. The null move that follows lets the computer choose for itself.
    EXPECT_FALSE(system->PlayMove(&c3));  // a square for the computer seat
    EXPECT_EQ(Board(), afterD3);
    EXPECT_EQ(system->GetState(), WHITE_TURN);
    ASSERT_TRUE(system->PlayMove(nullptr));
    EXPECT_EQ(system->GetState(), BLACK_TURN);
    // One move by each side; the refused calls left no trace in the history.
    EXPECT_EQ(system->GetHistory()->GetCount(), 2u);
    ExpectConsistent();
}

TEST_F(SystemTest, PersonPassesOnlyWithoutALegalSquare) {
    // Both colours are tried, since the turn must pass in either direction.
    const struct {
        const openings::Moves* moves;
        GameState passer;
        GameState other;
    } cases[] = {
        {&openings::kBlackMustPass, BLACK_TURN, WHITE_TURN},
        {&openings::kWhiteMustPass, WHITE_TURN, BLACK_TURN},
    };
    for (const auto& c : cases) {
        // The last case left a game in progress, where SetupPlayers would be refused, so each case
        // gets a new system.
        SetUp();
        ASSERT_TRUE(system->SetupPlayers(&kHuman, &kHuman));
        ASSERT_TRUE(system->StartGame());
        for (const std::string& move : *c.moves) {
            const Position pos = Sq(move.c_str());
            ASSERT_TRUE(system->PlayMove(&pos)) << move;
        }
        ASSERT_EQ(system->GetState(), c.passer);
        // The side to pass has no legal square at all, so any square must be refused and only the
        // null move gets through.
        const Position anywhere = Sq("h8");
        EXPECT_FALSE(system->PlayMove(&anywhere));
        ASSERT_TRUE(system->PlayMove(nullptr));
        EXPECT_EQ(system->GetState(), c.other);
        EXPECT_FALSE(system->PlayMove(nullptr));  // the other colour can move
        ExpectConsistent();
    }
}

TEST_F(SystemTest, NoTurnNoMove) {
    EXPECT_FALSE(system->Undo());
    EXPECT_FALSE(system->Redo());
    EXPECT_FALSE(system->StopGame());
    ASSERT_TRUE(system->SetupPlayers(&kHuman, &kHuman));
    // Black's d3 would be legal once a game runs, so it is the missing start that refuses it.
    const Position d3 = Sq("d3");
    EXPECT_FALSE(system->PlayMove(&d3));
    EXPECT_FALSE(system->PlayMove(nullptr));
    EXPECT_EQ(system->GetState(), READY);
}

// Two computer players, seeded here, play to the end; then everything is
// taken back and replayed, the board checked against the history throughout.
TEST_F(SystemTest, WholeRandomGameUndoneAndRedone) {
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        system.reset(CreateSorveltSystem());
        ASSERT_TRUE(system->SetupPlayers(&kRandom, &kRandom));
        // Seeding comes after the setup and before the first turn, so nothing the setup does with
        // the generator can change the game.
        std::srand(seed);
        ASSERT_TRUE(system->StartGame());
        int turns = 0;
        while (system->GetState() != GAME_OVER) {
            // Keeps a game that never ends from hanging the test. At most 60 squares can be filled
            // and two passes never follow each other, so a real game stays well below 200 turns.
            ASSERT_LT(turns, 200);
            ASSERT_TRUE(system->PlayMove(nullptr));
            ++turns;
            ExpectConsistent();
        }
        const std::string final = Board();
        // A pass counts as a turn and as a history entry, so this number is also how many times
        // Undo and Redo must succeed.
        ASSERT_EQ(LiveCount(system->GetHistory()), turns);
        EXPECT_FALSE(system->Redo());
        for (int i = 0; i < turns; ++i) {
            ASSERT_TRUE(system->Undo());
            ExpectConsistent();
        }
        EXPECT_FALSE(system->Undo());
        EXPECT_EQ(system->GetState(), BLACK_TURN);
        for (int i = 0; i < turns; ++i) {
            ASSERT_TRUE(system->Redo());
            ExpectConsistent();
        }
        EXPECT_EQ(system->GetState(), GAME_OVER);
        EXPECT_EQ(Board(), final) << "seed " << seed;
    }
}

}  // namespace
