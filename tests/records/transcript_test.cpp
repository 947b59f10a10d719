// Transcripts: their spellings, the passes they leave out, the writer, and
// each fault named at its line, column and move.
#include <gtest/gtest.h>

#include <string>

#include "records/record_formats.h"
#include "tests/records/record_games.h"

namespace {

// Reduces a game to the squares of its plies, in order, so that one EXPECT_EQ compares the whole
// list and prints both sides when they differ. A pass keeps its place as kPass.
std::vector<int> Squares(const GameRecord& game) {
    std::vector<int> squares;
    for (const RecordMove& move : game.moves) {
        squares.push_back(move.square);
    }
    return squares;
}

// SquareAt takes the column and then the row, both counted from 0: f5 is column 5, row 4, and d6
// is column 3, row 5.
constexpr int F5 = SquareAt(5, 4);
constexpr int D6 = SquareAt(3, 5);
constexpr int C3 = SquareAt(2, 2);
constexpr int D3 = SquareAt(3, 2);
constexpr int C4 = SquareAt(2, 3);

// The spellings differ in case, blanks, line ends and move numbers, including `2...` before a move
// of White's, and must all give these same five plies. A transcript carries no fields and names no
// start, so the record must come back with none and with the standard start.
TEST(Transcript, ReadsEverySpellingOfTheSameMoves) {
    const std::vector<int> expected = {F5, D6, C3, D3, C4};
    for (const char* text : {
             "f5d6c3d3c4",
             "F5D6C3D3C4",
             "  f5 D6\nc3\r\n\td3  c4\n",
             "1. F5 d6 2. C3 d3 3. C4",
             "1.f5 d6\n2.c3 d3\n3.c4\n",
             "1. f5d6c3d3c4",
             "1. f5 2... d6 c3 d3 c4",
         }) {
        // Made anew for each text, so nothing read from one spelling can stand in for the next.
        GameRecord game;
        std::string error;
        ASSERT_TRUE(ReadTranscript(text, &game, &error)) << text << ": " << error;
        EXPECT_EQ(Squares(game), expected) << text;
        EXPECT_TRUE(game.fields.empty());
        EXPECT_EQ(game.start.board.player, StartPosition().board.player);
        EXPECT_TRUE(game.start.blackToMove);
    }
}

// The game's passes, where the side to move has no move and the other has:
// put in when left out, taken as written when written.
TEST(Transcript, PutsTheLeftOutPassesWhereTheyFall) {
    // The text is 57 squares of two characters, 114 in all. The later pass goes in first, at 110,
    // before the last two squares. The text is then 116 long, so 8 from the end is 108, before the
    // last three squares. The tail becomes PA g2 PA b2 g1.
    const std::string text = kPassingGame;
    std::string withPa = text;
    withPa.insert(withPa.size() - 4, "PA");
    withPa.insert(withPa.size() - 8, "pa");
    // The same two places as above. The blanks around the first pass also check that blanks and
    // dashes mix with squares run together.
    std::string withDashes = text;
    withDashes.insert(withDashes.size() - 4, "--");
    withDashes.insert(withDashes.size() - 8, " -- ");
    GameRecord expected;
    std::string error;
    ASSERT_TRUE(ReadTranscript(text, &expected, &error)) << error;
    ASSERT_EQ(expected.moves.size(), 59u);
    // positions[i] is the board before ply i, with `player` the side to move, so each ply can be
    // held against the moves that side had.
    const std::vector<PositionLine> positions = RecordPositions(expected);
    for (size_t i = 0; i < expected.moves.size(); ++i) {
        const Bitboard& b = positions[i].board;
        const bool passes = LegalMoves(b.player, b.opponent) == 0;
        EXPECT_EQ(expected.moves[i].square == kPass, passes) << "ply " << i + 1;
        if (passes) {
            EXPECT_TRUE(positions[i].blackToMove);
            // The other side must have a move: with none for either side the game would be over,
            // and no pass would belong there.
            EXPECT_NE(LegalMoves(b.opponent, b.player), 0u);
        }
    }
    // 54 squares come before the first pass, so it has index 54. g2 follows at 55, the second pass
    // at 56, then b2 and g1: 57 squares and 2 passes make the 59 plies.
    EXPECT_EQ(expected.moves[54].square, kPass);
    EXPECT_EQ(expected.moves[56].square, kPass);
    EXPECT_TRUE(RecordFinished(expected));
    for (const std::string& spelling : {withPa, withDashes}) {
        GameRecord game;
        ASSERT_TRUE(ReadTranscript(spelling, &game, &error)) << spelling << ": " << error;
        EXPECT_TRUE(SameGame(expected, game)) << spelling;
    }
}

// The writer drops the numbers, blanks and capitals of what was read. The passing game must come
// back as its own text when passes are left out. With them, the last six characters, g2b2g1, are
// replaced by the same squares with PA before g2 and before b2.
TEST(Transcript, WritesLowerCaseSquaresAndPassesOnlyWhenAsked) {
    GameRecord game;
    std::string error;
    ASSERT_TRUE(ReadTranscript("1. F5 D6 2. C3", &game, &error)) << error;
    EXPECT_EQ(WriteTranscript(game, false), "f5d6c3");
    ASSERT_TRUE(ReadTranscript(kPassingGame, &game, &error)) << error;
    const std::string text = kPassingGame;
    EXPECT_EQ(WriteTranscript(game, false), text);
    EXPECT_EQ(WriteTranscript(game, true), text.substr(0, text.size() - 6) + "PAg2PAb2g1");
}

// Writes each random game both ways and reads it back. Without passes in the text, the reader must
// work out from the rules alone where they fall.
TEST(Transcript, RandomGamesComeBackWithAndWithoutTheirPasses) {
    int passing = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Every third game stops early: an unfinished game is a game too.
        const GameRecord game = RandomGame(seed, seed % 3 == 0 ? seed % 50 : 200);
        // The check for an empty game must come first: seeds 150 and 300 are cut after 0 plies,
        // and back() on an empty vector is undefined.
        if (!game.moves.empty() && game.moves.back().square == kPass) {
            continue;  // a pass that ends a record has no place in a transcript without passes
        }
        for (const RecordMove& move : game.moves) {
            // The comparison adds 1 for a pass and 0 for a square. The total is checked after the
            // loop, since without a single pass these games would prove nothing about putting
            // passes back.
            passing += move.square == kPass;
        }
        for (bool passes : {false, true}) {
            GameRecord read;
            std::string error;
            const std::string text = WriteTranscript(game, passes);
            ASSERT_TRUE(ReadTranscript(text, &read, &error)) << "seed " << seed << ": " << error;
            EXPECT_TRUE(SameGame(game, read)) << "seed " << seed << ": " << text;
        }
    }
    EXPECT_GT(passing, 0) << "no game had a pass to put back";
}

// Columns count characters from 1 within the line, and move numbers count what the text writes. In
// the passing game the 57th square starts after 56 * 2 = 112 characters, at column 113. With both
// passes written, the last square starts at column 117 and is move 59.
TEST(Transcript, NamesTheLineColumnAndMoveOfAFault) {
    const std::string passing = kPassingGame;
    // d3 is the first move of this game, so it is long taken when it replaces the last square.
    const std::string lastAsD3 = passing.substr(0, passing.size() - 2) + "d3";
    // The text is a std::string with a given length because one row holds a zero byte, where a
    // plain C string would end.
    const struct {
        std::string text;
        const char* error;
    } table[] = {
        {"f5f5", "line 1, column 3: move 2 (f5) is not legal for white"},
        {"f5 d6\nc3 c3", "line 2, column 4: move 4 (c3) is not legal for white"},
        {"1. f5 d6\n2. c3 d3\n3. a1", "line 3, column 4: move 5 (a1) is not legal for black"},
        // Move numbers count the moves written: the passes put in are not.
        {lastAsD3, "line 1, column 113: move 57 (d3) is not legal for black"},
        {passing.substr(0, 108) + "PAg2PAb2d3",
         "line 1, column 117: move 59 (d3) is not legal for black"},
        // Black has no move before g2: a square for white after the pass.
        {passing.substr(0, 108) + "d3", "line 1, column 109: move 55 (d3) is not legal for white"},
        {"f5 PA", "line 1, column 4: move 2 (pass) is not allowed: white has a move"},
        {"f5\n--", "line 2, column 1: move 2 (pass) is not allowed: white has a move"},
        {std::string(kWipeOut) + "a1", "line 1, column 19: move 10 (a1) comes after the end"},
        {std::string(kWipeOut) + " PA", "line 1, column 20: move 10 (pass) comes after the end"},
        {"f5 d6\n  z9", "line 2, column 3: 'z9' is not a square"},
        {"f5 i1", "line 1, column 4: 'i1' is not a square"},
        {"f5 d", "line 1, column 4: 'd' is not a square"},
        {"f5 d 6", "line 1, column 4: 'd' is not a square"},
        {"f5 3 d6", "line 1, column 4: '3' is not a square"},
        {"f5 -", "line 1, column 4: '-' is not a square"},
        {"1) f5", "line 1, column 1: '1' is not a square"},
        {std::string("f5\0d6", 5), "line 1, column 3: byte 0x00 is not a square"},
        {"f5 \xc3\xa9", "line 1, column 4: byte 0xc3 is not a square"},
    };
    for (const auto& row : table) {
        GameRecord game = Untouched();
        std::string error;
        EXPECT_FALSE(ReadTranscript(row.text, &game, &error)) << row.text;
        // rfind from position 0 asks whether the message begins with the expected words; it may
        // say more after them.
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << row.text << "\n  says: " << error;
        EXPECT_TRUE(SameGame(Untouched(), game)) << row.text;
    }
}

// A blank text succeeds, so the game handed in must be replaced: its old moves and fields go, and
// the standard start takes their place.
TEST(Transcript, AnEmptyTextIsAGameNotBegun) {
    GameRecord game = Untouched();
    std::string error;
    ASSERT_TRUE(ReadTranscript(" \n", &game, &error)) << error;
    EXPECT_TRUE(game.moves.empty());
    EXPECT_TRUE(game.fields.empty());
    EXPECT_TRUE(game.start.blackToMove);
    EXPECT_EQ(game.start.board.opponent, StartPosition().board.opponent);
}

}  // namespace
