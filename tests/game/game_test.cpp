/*
 * Plays whole games through Game with two scripted players and checks the state, the board, the
 * history and the order of the players' callbacks. The fixture seats both players on one shared
 * log, so a test can compare the exact sequence of calls across the two seats. Calls run in a
 * fixed order: seat, start, play turns or undo and redo, stop, unseat; the tests also make calls
 * out of order and expect a refusal that leaves the state as it was. After moves, the live board
 * is compared with a replay of the history, so the two cannot drift apart unnoticed.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_data.h"
#include "tests/support/board_text.h"
#include "tests/support/openings.h"
#include "tests/support/recording_player.h"
#include "tests/support/replay.h"

namespace {

using Log = std::vector<std::string>;

using openings::kBlackMustPass;
using openings::kFinished;

class GameTest : public ::testing::Test {
  protected:
    // Clears the log after seating, so that a test sees only the calls made by its own steps.
    void Seat() {
        ASSERT_TRUE(game.SeatPlayers(&black, &white));
        log.clear();
    }
    // Drops the OnGameStart entries too, leaving an empty log with black to move.
    void SeatAndStart() {
        Seat();
        ASSERT_TRUE(game.StartGame());
        log.clear();
    }
    // Scripts the moves alternately, black first, and plays them all.
    void Play(const std::vector<std::string>& moves) {
        for (size_t i = 0; i < moves.size(); ++i) {
            // The game's state picks the mover, so the list of moves must name the squares in the
            // order in which the game gives out the turns.
            RecordingPlayer& mover = game.GetState() == BLACK_TURN ? black : white;
            mover.Script({moves[i]});
            ASSERT_TRUE(game.PlayTurn()) << "move " << i << " " << moves[i];
        }
    }
    // Replays the moves that still stand in the history on another board; a move recorded but not
    // played, or undone on one side only, makes the texts differ.
    void ExpectConsistent() {
        EXPECT_EQ(BoardText(game.GetBoard()), ReplayLive(game.GetHistory()));
    }

    // The log stands before the players because they take its address, and members are built in
    // this order. They are destroyed in reverse, so the game goes before the players it points to.
    Log log;
    RecordingPlayer black{"B", &log};
    RecordingPlayer white{"W", &log};
    Game game;
};

TEST_F(GameTest, NewGameWaitsForPlayersAndRefusesTheRest) {
    EXPECT_EQ(game.GetState(), WAIT_PLAYERS);
    EXPECT_FALSE(game.UnseatPlayers(nullptr, nullptr));
    EXPECT_FALSE(game.StartGame());
    EXPECT_FALSE(game.StopGame());
    EXPECT_FALSE(game.PlayTurn());
    EXPECT_FALSE(game.Undo());
    EXPECT_FALSE(game.Redo());
    EXPECT_EQ(game.GetState(), WAIT_PLAYERS);
    EXPECT_TRUE(log.empty());
    ASSERT_NE(game.GetBoard(), nullptr);
    // A Board built without arguments holds the starting position, which makes it the reference
    // here and after a full undo.
    Board start;
    EXPECT_EQ(BoardText(game.GetBoard()), BoardText(&start));
    EXPECT_EQ(game.GetHistory()->GetCount(), 0u);
}

TEST_F(GameTest, SeatingGivesColoursBoardAndHistory) {
    // One missing player refuses the whole seating: black's disc is still EMPTY, so no half of it
    // was carried out.
    EXPECT_FALSE(game.SeatPlayers(&black, nullptr));
    EXPECT_FALSE(game.SeatPlayers(nullptr, &white));
    EXPECT_EQ(game.GetState(), WAIT_PLAYERS);
    EXPECT_EQ(black.disc, EMPTY);
    ASSERT_TRUE(game.SeatPlayers(&black, &white));
    EXPECT_EQ(game.GetState(), READY);
    EXPECT_EQ(black.disc, BLACK);
    EXPECT_EQ(white.disc, WHITE);
    // Both players get the very board and history that the game hands out, so they follow the game
    // without being sent copies.
    for (Player* p : {static_cast<Player*>(&black), static_cast<Player*>(&white)}) {
        EXPECT_EQ(p->board, game.GetBoard());
        EXPECT_EQ(p->history, game.GetHistory());
    }
    EXPECT_EQ(log, (Log{"B:OnMatchBegin", "W:OnMatchBegin"}));
    // The swapped pair is refused because the seats are taken; black keeping its colour shows that
    // nothing was overwritten.
    EXPECT_FALSE(game.SeatPlayers(&white, &black));
    EXPECT_EQ(black.disc, BLACK);
}

TEST_F(GameTest, UnseatingTellsBothAndHandsThemOut) {
    Seat();
    Player* first = nullptr;
    Player* second = nullptr;
    ASSERT_TRUE(game.UnseatPlayers(&first, &second));
    EXPECT_EQ(first, &black);
    EXPECT_EQ(second, &white);
    EXPECT_EQ(game.GetState(), WAIT_PLAYERS);
    EXPECT_EQ(log, (Log{"B:OnMatchEnd", "W:OnMatchEnd"}));
    EXPECT_EQ(black.disc, BLACK);  // the seat data stays
    ASSERT_TRUE(game.SeatPlayers(&black, &white));
    // The out-pointers may be null when the caller does not want the players back.
    ASSERT_TRUE(game.UnseatPlayers(nullptr, nullptr));
    EXPECT_EQ(game.player1, nullptr);
}

TEST_F(GameTest, StartAndStopFollowTheStates) {
    Seat();
    ASSERT_TRUE(game.StartGame());
    EXPECT_EQ(game.GetState(), BLACK_TURN);
    EXPECT_FALSE(game.StartGame());
    // During a game the players cannot leave, and with no move made there is nothing to undo or
    // redo.
    EXPECT_FALSE(game.UnseatPlayers(nullptr, nullptr));
    EXPECT_FALSE(game.Undo());
    EXPECT_FALSE(game.Redo());
    EXPECT_EQ(game.GetState(), BLACK_TURN);
    ASSERT_TRUE(game.StopGame());
    EXPECT_EQ(game.GetState(), READY);
    EXPECT_FALSE(game.StopGame());
    EXPECT_EQ(log, (Log{"B:OnGameStart", "W:OnGameStart", "B:OnGameStop", "W:OnGameStop"}));
}

TEST_F(GameTest, OrdinaryTurnsAlternateWithoutHooks) {
    SeatAndStart();
    Play({"d3", "c3"});
    EXPECT_EQ(game.GetState(), BLACK_TURN);
    // An ordinary turn reaches a player only through GetMove, and only the one whose turn it is.
    EXPECT_EQ(log, (Log{"B:GetMove", "W:GetMove"}));
    EXPECT_EQ(game.GetHistory()->GetCount(), 2u);
    ExpectConsistent();
}

TEST_F(GameTest, RefusedMovesChangeNothing) {
    SeatAndStart();
    const std::string before = BoardText(game.GetBoard());
    // Each move fails for its own reason: a pass while black has legal squares, a1 which turns no
    // disc, d4 which is occupied, and f4 which touches discs but turns none for black.
    for (const char* move : {"pass", "a1", "d4", "f4"}) {
        black.Script({move});
        EXPECT_FALSE(game.PlayTurn()) << move;
        EXPECT_EQ(game.GetState(), BLACK_TURN);
        EXPECT_EQ(BoardText(game.GetBoard()), before);
        EXPECT_EQ(game.GetHistory()->GetCount(), 0u);
    }
    // A player that decides nothing leaves a1, which is refused too.
    EXPECT_FALSE(game.PlayTurn());
    // Four scripted moves and one unscripted make five questions to black; white is never asked,
    // because a refused move does not hand over the turn.
    EXPECT_EQ(black.Asked(), 5u);
    EXPECT_EQ(white.Asked(), 0u);
}

TEST_F(GameTest, ForcedPassThenTheTurnComesBack) {
    SeatAndStart();
    Play(kBlackMustPass);
    ASSERT_EQ(game.GetState(), BLACK_TURN);
    ASSERT_FALSE(game.GetBoard()->HasLegalMove(BLACK));
    black.Script({"d3"});
    EXPECT_FALSE(game.PlayTurn());
    black.Script({"pass"});
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_EQ(game.GetState(), WHITE_TURN);
    // These start with values the pass would not give, so the checks below show that GetMove wrote
    // them. The index -1 counts from the end and names the pass just played.
    Position pos{7, 7};
    Disc disc = EMPTY;
    bool isPass = false;
    ASSERT_TRUE(game.GetHistory()->GetMove(&pos, &disc, &isPass, -1));
    EXPECT_TRUE(isPass);
    EXPECT_EQ(disc, BLACK);
    ExpectConsistent();

    // Undo of the pass gives the turn back to black, who can only pass again.
    log.clear();
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.GetState(), BLACK_TURN);
    EXPECT_EQ(log, (Log{"B:OnUndo", "W:OnUndo"}));
    ASSERT_TRUE(game.Redo());
    EXPECT_EQ(game.GetState(), WHITE_TURN);
    ExpectConsistent();
}

TEST_F(GameTest, GameEndsWhenNeitherColourCanMove) {
    SeatAndStart();
    // Stops one move short, so that the log below holds only what the deciding move causes: one
    // GetMove, then OnGameOver for both.
    Play(std::vector<std::string>(kFinished.begin(), kFinished.end() - 1));
    log.clear();
    black.Script({kFinished.back()});
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_EQ(game.GetState(), GAME_OVER);
    EXPECT_EQ(log, (Log{"B:GetMove", "B:OnGameOver", "W:OnGameOver"}));
    EXPECT_FALSE(game.PlayTurn());
    EXPECT_FALSE(game.Redo());
    EXPECT_EQ(game.GetState(), GAME_OVER);
    ExpectConsistent();
}

TEST_F(GameTest, UndoFromGameOverAndRedoBackIntoIt) {
    SeatAndStart();
    Play(kFinished);
    log.clear();
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.GetState(), BLACK_TURN);  // black made the last move
    EXPECT_EQ(log, (Log{"B:OnUndo", "W:OnUndo"}));
    ExpectConsistent();
    log.clear();
    ASSERT_TRUE(game.Redo());
    EXPECT_EQ(game.GetState(), GAME_OVER);
    EXPECT_EQ(log, (Log{"B:OnRedo", "W:OnRedo", "B:OnGameOver", "W:OnGameOver"}));
    ExpectConsistent();
}

TEST_F(GameTest, UndoEverythingThenRedoEverything) {
    SeatAndStart();
    Play(kFinished);
    const std::string final = BoardText(game.GetBoard());
    for (size_t i = 0; i < kFinished.size(); ++i) {
        ASSERT_TRUE(game.Undo());
        // Undo gives the turn to the side whose move it took back. Black made the last move, so
        // the turn is black's at i = 0, white's at i = 1, and black's again at the start.
        EXPECT_EQ(game.GetState(), i % 2 == 0 ? BLACK_TURN : WHITE_TURN);
        ExpectConsistent();
    }
    EXPECT_FALSE(game.Undo());
    Board start;
    EXPECT_EQ(BoardText(game.GetBoard()), BoardText(&start));
    for (size_t i = 0; i < kFinished.size(); ++i) {
        ASSERT_TRUE(game.Redo());
        ExpectConsistent();
    }
    EXPECT_EQ(game.GetState(), GAME_OVER);
    EXPECT_EQ(BoardText(game.GetBoard()), final);
}

TEST_F(GameTest, NewMoveAfterUndoDropsTheRedoBranch) {
    SeatAndStart();
    // Three moves less two undone leave one, and e3 makes it two. The dropped c3 and c4 must not
    // count or come back by Redo.
    Play({"d3", "c3", "c4"});
    ASSERT_TRUE(game.Undo());
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.GetState(), WHITE_TURN);
    white.Script({"e3"});
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_FALSE(game.Redo());
    EXPECT_EQ(game.GetHistory()->GetCount(), 2u);
    EXPECT_EQ(game.GetState(), BLACK_TURN);
    ExpectConsistent();
}

TEST_F(GameTest, StopKeepsTheFinalBoardUntilTheNextStart) {
    SeatAndStart();
    Play(kFinished);
    const std::string final = BoardText(game.GetBoard());
    ASSERT_TRUE(game.StopGame());
    EXPECT_EQ(BoardText(game.GetBoard()), final);
    // After a stop the board can still be looked at but not changed; the next StartGame clears
    // both board and history.
    EXPECT_FALSE(game.Undo());
    ASSERT_TRUE(game.StartGame());
    Board start;
    EXPECT_EQ(BoardText(game.GetBoard()), BoardText(&start));
    EXPECT_EQ(game.GetHistory()->GetCount(), 0u);
}

}  // namespace

namespace {

// The squares come a1, b1, ..., h1, a2, ...: row by row, as the set-up line
// writes them; the history starts empty, with nothing to undo.
TEST(GameData, SetUpPlacesTheSquaresRowByRowOnAnEmptyHistory) {
    GameData data;
    // A position is column, then row, both from 0, so {3, 2} is d3. The move gives SetUp an old
    // board and an old history to wipe.
    const Position d3{3, 2};
    ASSERT_TRUE(data.PlayOrPass(&d3, BLACK));
    // The braces zero the array, and the squares left at zero must come out empty. The index is
    // row times 8 plus column, so a2 is 8.
    Disc squares[kSquareCount] = {};
    squares[0] = WHITE;  // a1
    squares[1] = BLACK;  // b1
    squares[8] = BLACK;  // a2
    ASSERT_TRUE(data.SetUp(squares));
    EXPECT_EQ(BoardText(data.board),
              "ox......\n"
              "x.......\n"
              "........\n........\n........\n........\n........\n........\n");
    EXPECT_EQ(data.history->GetCount(), 0u);
    EXPECT_FALSE(data.UndoLast());
    // White on c1 encloses b1 against a1, so the move is legal only if the new squares are really
    // in play.
    const Position c1{2, 0};
    EXPECT_TRUE(data.PlayOrPass(&c1, WHITE));
}

}  // namespace
