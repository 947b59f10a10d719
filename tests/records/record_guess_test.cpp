// Which format a record's bytes are in, the game read from them, and bytes
// of any kind: each read either a game played by the rules or one sentence
// with the game left alone.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "records/record_formats.h"
#include "tests/records/record_games.h"

namespace {

const std::string kTwoGgfGames = "(;GM[Othello]B[f5];)\n(;GM[Othello]B[d3]W[c3];)\n";

std::string WthorFile() {
    GameRecord wipeOut;
    GameRecord passing;
    std::string error;
    EXPECT_TRUE(ReadTranscript(kWipeOut, &wipeOut, &error)) << error;
    EXPECT_TRUE(ReadTranscript(kPassingGame, &passing, &error)) << error;
    WthorGame first;
    first.record = wipeOut;
    WthorGame second;
    second.record = passing;
    WthorHeader header;
    header.century = 19;
    header.year = 99;
    return WriteWthor(header, {first, second, first});
}

TEST(RecordGuess, TellsTheFormatsApart) {
    const std::string wthor = WthorFile();
    const struct {
        std::string bytes;
        RecordFormat format;
    } table[] = {
        {"", RecordFormat::kTranscript},
        {"f5d6c3", RecordFormat::kTranscript},
        {"f5d6c3d3c4f4f6f3e6e7d7c5", RecordFormat::kTranscript},
        {"1. f5 (;", RecordFormat::kTranscript},
        {kTwoGgfGames, RecordFormat::kGgf},
        {" \r\n\t(;GM[Othello];)", RecordFormat::kGgf},
        {"(;", RecordFormat::kGgf},
        {wthor, RecordFormat::kWthor},
        {wthor.substr(0, 16 + 68), RecordFormat::kWthor},       // fewer games than it claims
        {wthor + "extra", RecordFormat::kWthor},                // more bytes than its games
        {WriteWthor(WthorHeader{}, {}), RecordFormat::kWthor},  // no games at all
        {wthor.substr(0, 15), RecordFormat::kTranscript},       // too short for a header
        {[&] {
             std::string bytes = wthor;
             bytes[12] = 10;
             return bytes;
         }(),
         RecordFormat::kTranscript},
    };
    for (const auto& row : table) {
        EXPECT_EQ(GuessRecordFormat(row.bytes), row.format) << row.bytes.size() << " bytes";
    }
}

TEST(RecordGuess, ReadsTheGameAskedForInEachFormat) {
    GameRecord game;
    std::string error;
    ASSERT_TRUE(ReadRecord("f5 d6", 1, &game, &error)) << error;
    EXPECT_EQ(game.moves.size(), 2u);
    ASSERT_TRUE(ReadRecord(kTwoGgfGames, 2, &game, &error)) << error;
    ASSERT_EQ(game.moves.size(), 2u);
    EXPECT_EQ(game.moves[0].square, SquareAt(3, 2));
    ASSERT_TRUE(ReadRecord(WthorFile(), 2, &game, &error)) << error;
    EXPECT_EQ(game.moves.size(), 59u);
    EXPECT_EQ(FieldOf(game, "tournament"), "0");
    ASSERT_TRUE(ReadRecord(WthorFile(), 3, &game, &error)) << error;
    EXPECT_EQ(game.moves.size(), 9u);
}

TEST(RecordGuess, PassesOnTheFaultOfTheFormatFound) {
    const struct {
        std::string bytes;
        int index;
        const char* error;
    } table[] = {
        {"f5 d6", 2, "a transcript holds one game, so no game 2"},
        {"f5 d6", 0, "a transcript holds one game, so no game 0"},
        {"f5 f5", 1, "line 1, column 4: move 2 (f5) is not legal for white"},
        {kTwoGgfGames, 3, "the text holds 2 GGF games, so no game 3"},
        {"(;B[f5]W[f5];)", 1, "line 1, column 8: move 2 (f5) is not legal for white"},
        {WthorFile(), 4, "the file holds 3 games, so no game 4"},
        {WthorFile().substr(0, 16 + 68 + 10), 2, "game 2 is cut short: 10 of its 68 bytes"},
    };
    for (const auto& row : table) {
        GameRecord game = Untouched();
        std::string error;
        EXPECT_FALSE(ReadRecord(row.bytes, row.index, &game, &error)) << row.error;
        EXPECT_EQ(error, row.error);
        EXPECT_TRUE(SameGame(Untouched(), game)) << row.error;
    }
}

// Every ply of a game read is one the rules allow: a square among the legal
// moves, a pass only where the side to move has none.
testing::AssertionResult PlayedByTheRules(const GameRecord& game) {
    Bitboard b = game.start.board;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const uint64_t legal = LegalMoves(b.player, b.opponent);
        const int square = game.moves[i].square;
        if (square == kPass ? legal != 0 : (square < 0 || square > 63 || !(legal & Bit(square)))) {
            return testing::AssertionFailure() << "ply " << i + 1 << " breaks the rules";
        }
        b = square == kPass ? Passed(b) : Play(b, square, Flips(square, b.player, b.opponent));
    }
    return testing::AssertionSuccess();
}

// Cut, changed and random bytes of each format: no read may crash or run
// past the bytes (the sanitizers' build sees to that), take a game that
// breaks the rules, fail without a sentence, or touch the game it fails.
TEST(RecordGuess, AnyBytesGiveAGameOrOneSentence) {
    GameRecord passing;
    std::string error;
    ASSERT_TRUE(ReadTranscript(kPassingGame, &passing, &error)) << error;
    passing.moves[3].hasEval = true;
    passing.moves[3].eval = -1.5;
    passing.fields = {{"GM", "Othello"}, {"PB", "a]b"}};
    const std::string sources[] = {kPassingGame, "1. f5 d6 2. c3 d3\n3. c4 --", WriteGgf(passing),
                                   kTwoGgfGames + WriteGgf(passing), WthorFile()};
    std::mt19937 rng(12345);
    int accepted = 0;
    int refused = 0;
    for (const std::string& source : sources) {
        for (int trial = 0; trial < 600; ++trial) {
            std::string bytes = source.substr(0, rng() % (source.size() + 1));
            for (int changes = trial % 4; changes > 0 && !bytes.empty(); --changes) {
                bytes[rng() % bytes.size()] = static_cast<char>(rng() % 256);
            }
            if (trial % 50 == 0) {
                bytes.assign(rng() % 200, '\0');
                for (char& c : bytes) {
                    c = static_cast<char>(rng() % 256);
                }
            }
            for (int index : {1, 2}) {
                GameRecord game = Untouched();
                error.clear();
                if (ReadRecord(bytes, index, &game, &error)) {
                    ++accepted;
                    EXPECT_TRUE(PlayedByTheRules(game)) << "trial " << trial;
                    EXPECT_EQ(RecordPositions(game).size(), game.moves.size() + 1);
                } else {
                    ++refused;
                    EXPECT_FALSE(error.empty()) << "trial " << trial;
                    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
                    EXPECT_TRUE(SameGame(Untouched(), game)) << error;
                }
            }
        }
    }
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
