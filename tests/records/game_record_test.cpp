// The start, the fields and the positions of a record.
#include "records/game_record.h"

#include <gtest/gtest.h>

#include "records/record_formats.h"
#include "tests/records/record_games.h"

namespace {

// EXPECT is non-fatal, so a refused transcript is reported with its error and the test goes on
// with whatever the record then holds.
GameRecord Read(const std::string& transcript) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadTranscript(transcript, &game, &error)) << error;
    return game;
}

TEST(GameRecord, StartsWithTheFourCentreDiscs) {
    const PositionLine start = StartPosition();
    EXPECT_TRUE(start.blackToMove);
    // SquareAt takes file then rank, both from 0, so (3, 4) is d5.
    EXPECT_EQ(BlackDiscs(start), Bit(SquareAt(3, 4)) | Bit(SquareAt(4, 3)));  // d5, e4
    EXPECT_EQ(WhiteDiscs(start), Bit(SquareAt(3, 3)) | Bit(SquareAt(4, 4)));  // d4, e5
    EXPECT_EQ(LegalMoves(start.board.player, start.board.opponent),
              Bit(SquareAt(3, 2)) | Bit(SquareAt(2, 3)) | Bit(SquareAt(5, 4)) |
                  Bit(SquareAt(4, 5)));  // d3, c4, f5, e6
}

TEST(GameRecord, FieldOfGivesTheFirstOfTheNameOrNothing) {
    GameRecord game;
    game.fields = {{"PB", "first"}, {"PW", "other"}, {"PB", "second"}, {"RE", ""}};
    EXPECT_EQ(FieldOf(game, "PB"), "first");
    EXPECT_EQ(FieldOf(game, "PW"), "other");
    // RE is present but empty and TI below is absent, yet both give an empty string: the result
    // alone does not tell them apart.
    EXPECT_EQ(FieldOf(game, "RE"), "");
    EXPECT_EQ(FieldOf(game, "pb"), "");
    EXPECT_EQ(FieldOf(game, "TI"), "");
}

// Each ply adds one disc and hands the move over; a pass only hands it over.
TEST(GameRecord, PositionsFollowEveryPly) {
    const GameRecord game = Read(kPassingGame);
    const std::vector<PositionLine> positions = RecordPositions(game);
    // One position before each ply and one after the last: 57 squares and two passes make 59 plies
    // and 60 positions.
    ASSERT_EQ(positions.size(), game.moves.size() + 1);
    EXPECT_EQ(positions[0].board.player, StartPosition().board.player);
    EXPECT_EQ(positions[0].board.opponent, StartPosition().board.opponent);
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const PositionLine& before = positions[i];
        const PositionLine& after = positions[i + 1];
        const int square = game.moves[i].square;
        EXPECT_NE(after.blackToMove, before.blackToMove) << "ply " << i + 1;
        const int discsBefore = CompilerPopCount(before.board.player | before.board.opponent);
        const int discsAfter = CompilerPopCount(after.board.player | after.board.opponent);
        if (square == kPass) {
            EXPECT_EQ(after.board.player, before.board.opponent) << "ply " << i + 1;
            EXPECT_EQ(after.board.opponent, before.board.player) << "ply " << i + 1;
        } else {
            EXPECT_EQ(discsAfter, discsBefore + 1) << "ply " << i + 1;
            // The board is seen from the side to move, so after the ply the mover's discs are in
            // opponent.
            EXPECT_NE(after.board.opponent & Bit(square), 0u) << "ply " << i + 1;
            // The mover gains the placed disc and at least one turned. After d3 from the start
            // black goes from 2 discs to 4, and 4 > 3.
            EXPECT_GT(CompilerPopCount(after.board.opponent),
                      CompilerPopCount(before.board.player) + 1)
                << "ply " << i + 1 << " turns no disc";
        }
    }
    // The 4 centre discs and 57 played: the game ends with three squares empty.
    EXPECT_EQ(CompilerPopCount(positions.back().board.player | positions.back().board.opponent),
              61);
}

TEST(GameRecord, FinishedOnlyWhenNeitherSideHasAMove) {
    EXPECT_TRUE(RecordFinished(Read(kPassingGame)));
    EXPECT_TRUE(RecordFinished(Read(kWipeOut)));
    // Two characters a ply, so 16 keep 8 of the 9 moves.
    EXPECT_FALSE(RecordFinished(Read(std::string(kWipeOut).substr(0, 16))));
    EXPECT_FALSE(RecordFinished(Read("")));
    // Before its last pass the side to move has none, but the other has one.
    GameRecord beforePass = Read(kPassingGame);
    // The record ends g2, pass, b2, g1, so dropping three plies leaves black to move without a
    // move while white still has b2.
    beforePass.moves.resize(beforePass.moves.size() - 3);
    ASSERT_EQ(beforePass.moves.back().square, SquareAt(6, 1));  // g2
    EXPECT_FALSE(RecordFinished(beforePass));
}

}  // namespace
