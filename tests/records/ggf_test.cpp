// GGF: its fields, moves with their evaluations and times, other starts,
// several games in one text, the writer, and each fault named at its line,
// column and move.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "records/record_formats.h"
#include "tests/records/record_games.h"

namespace {

// The 64 squares run rank by rank from a1, with * black, O white and - empty; the sign after them
// is the side to move. The first 27 dashes fill a1 to c4, so the first O is d4.
const std::string kStandardBoard =
    "BO[8 ---------------------------O*------*O--------------------------- *]";

// The four moves cover each mix of extras: time only, both, evaluation only, neither. It must stay
// below kStandardBoard, because strings like these in one file are initialised in order of
// definition.
const std::string kGame =
    "(;GM[Othello]PC[NIOS]DT[2003.12.15_13:24:03.MST]PB[alpha]PW[beta]RE[+2.000]"
    "TI[15:00//02:00]TY[8]" +
    kStandardBoard + "B[F5//1.23]W[f6/-2.5/0.31]B[e6/3]W[f4];)";

// Games are counted from 1. A failed read is reported with its text, but the record is still
// returned, complete or not.
GameRecord ReadOrFail(const std::string& text, int index = 1) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadGgf(text, index, &game, &error)) << error << "\n  in " << text;
    return game;
}

TEST(Ggf, KeepsTheFieldsInTheirOrderAndTheMovesWithTheirExtras) {
    const GameRecord game = ReadOrFail(kGame);
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"GM", "Othello"},      {"PC", "NIOS"}, {"DT", "2003.12.15_13:24:03.MST"},
        {"PB", "alpha"},        {"PW", "beta"}, {"RE", "+2.000"},
        {"TI", "15:00//02:00"}, {"TY", "8"}};
    EXPECT_EQ(game.fields, fields);
    EXPECT_EQ(FieldOf(game, "PW"), "beta");
    ASSERT_EQ(game.moves.size(), 4u);
    const struct {
        int square;
        bool hasEval;
        double eval;
        bool hasSeconds;
        double seconds;
    } expected[] = {
        {SquareAt(5, 4), false, 0, true, 1.23},
        {SquareAt(5, 5), true, -2.5, true, 0.31},
        {SquareAt(4, 5), true, 3, false, 0},
        {SquareAt(5, 3), false, 0, false, 0},
    };
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const RecordMove& move = game.moves[i];
        EXPECT_EQ(move.square, expected[i].square) << "move " << i + 1;
        EXPECT_EQ(move.hasEval, expected[i].hasEval) << "move " << i + 1;
        EXPECT_EQ(move.hasSeconds, expected[i].hasSeconds) << "move " << i + 1;
        if (move.hasEval) {
            EXPECT_EQ(move.eval, expected[i].eval) << "move " << i + 1;
        }
        if (move.hasSeconds) {
            EXPECT_EQ(move.seconds, expected[i].seconds) << "move " << i + 1;
        }
    }
}

TEST(Ggf, WritesWhatItReadBack) {
    // The writer puts squares in lower case, so F5 is the one part of kGame it changes. All else
    // must match to the byte, including number forms such as 3 and -2.5 and the place of BO after
    // the other fields.
    std::string lowered = kGame;
    lowered.replace(lowered.find("B[F5"), 4, "B[f5");
    EXPECT_EQ(WriteGgf(ReadOrFail(kGame)), lowered);
}

TEST(Ggf, ReadsEscapesBlanksAndEitherCase) {
    // The backslash keeps the first ] from closing PB, so the B[f5 inside it is text and not a
    // move. Blanks around the parts of the real move are dropped, and its empty time counts as
    // none. Lower-case w is an ordinary field name, so w[x] makes no move.
    const GameRecord game =
        ReadOrFail("(;GM[Othello]PB[a\\]B[f5\\\\x]\n  PW[]  B[ f5 / +1.5 / ]w[x];)");
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"GM", "Othello"}, {"PB", "a]B[f5\\x"}, {"PW", ""}, {"w", "x"}};
    EXPECT_EQ(game.fields, fields);
    ASSERT_EQ(game.moves.size(), 1u);
    EXPECT_EQ(game.moves[0].square, SquareAt(5, 4));
    EXPECT_TRUE(game.moves[0].hasEval);
    EXPECT_EQ(game.moves[0].eval, 1.5);
    EXPECT_FALSE(game.moves[0].hasSeconds);
}

// A pass is a move of the game, written or not, and the writer writes it.
TEST(Ggf, PutsInThePassOfASideWithNoMove) {
    GameRecord expected;
    std::string error;
    ASSERT_TRUE(ReadTranscript(kPassingGame, &expected, &error)) << error;
    const std::string written = WriteGgf(expected);
    // B[PA] is five characters and black passes twice, so the text shrinks by 10 and the reader
    // has to put both passes back.
    std::string left = written;
    for (size_t at; (at = left.find("B[PA]")) != std::string::npos;) {
        left.erase(at, 5);
    }
    std::string lowered = written;
    for (size_t at; (at = lowered.find("B[PA]")) != std::string::npos;) {
        lowered.replace(at, 5, "B[pa]");
    }
    EXPECT_EQ(left.size(), written.size() - 10);
    EXPECT_TRUE(SameGame(expected, ReadOrFail(written)));
    EXPECT_TRUE(SameGame(expected, ReadOrFail(left)));
    EXPECT_TRUE(SameGame(expected, ReadOrFail(lowered)));
}

TEST(Ggf, StartsFromItsBoard) {
    // After f5: black on d5, e4, e5 and f5, white on d4; white to move.
    const std::string board =
        "BO[8 " + std::string(24, '-') + "---O*------***--" + std::string(24, '-') + " O]";
    const GameRecord game = ReadOrFail("(;GM[Othello]" + board + "W[d6];)");
    EXPECT_FALSE(game.start.blackToMove);
    EXPECT_EQ(BlackDiscs(game.start), Bit(SquareAt(3, 4)) | Bit(SquareAt(4, 3)) |
                                          Bit(SquareAt(4, 4)) | Bit(SquareAt(5, 4)));
    EXPECT_EQ(WhiteDiscs(game.start), Bit(SquareAt(3, 3)));
    ASSERT_EQ(game.moves.size(), 1u);
    EXPECT_EQ(game.moves[0].square, SquareAt(3, 5));
    // BO has become the start and is not also kept as a field.
    EXPECT_TRUE(game.fields.size() == 1 && game.fields[0].first == "GM");
    EXPECT_NE(WriteGgf(game).find(board + "W[d6]"), std::string::npos) << WriteGgf(game);
    // Without a board the game starts where every game does.
    const GameRecord standard = ReadOrFail("(;B[f5];)");
    EXPECT_EQ(standard.start.board.player, StartPosition().board.player);
    EXPECT_EQ(standard.start.board.opponent, StartPosition().board.opponent);
    EXPECT_NE(WriteGgf(standard).find(kStandardBoard), std::string::npos) << WriteGgf(standard);
}

// Random games, some from a later position and some cut short, with
// evaluations and times that need every digit and fields with the
// characters to escape.
TEST(Ggf, RandomGamesComeBackWhole) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        // 200 plies is more than a game can last: at most 60 squares get filled and no two passes
        // come in a row, so those games run to their end. Multiples of 3 stop after at most seed %
        // 50 plies, which for seed 150 is none at all.
        GameRecord game = RandomGame(seed, seed % 3 == 0 ? seed % 50 : 200);
        if (seed % 4 == 1 && game.moves.size() > 10) {
            // from is at most size - 6, so six plies or more remain: 11 plies give a from of 0 to
            // 5.
            const size_t from = rng() % (game.moves.size() - 5);
            // Position number from is the one before the move of that index, so the remaining
            // moves follow on legally. It has to be taken before the erase, which renumbers the
            // moves.
            game.start = RecordPositions(game)[from];
            game.moves.erase(game.moves.begin(), game.moves.begin() + from);
        }
        for (RecordMove& move : game.moves) {
            move.hasEval = rng() % 3 != 0;
            // Most sevenths have no finite decimal form, so a writer that rounds to a few digits
            // fails the exact comparison. The values run from -900 to about 928.
            move.eval = move.hasEval ? static_cast<int>(rng() % 12800) / 7.0 - 900 : 0;
            move.hasSeconds = rng() % 2 != 0;
            move.seconds = move.hasSeconds ? (rng() % 100000) * 1e-3 / 3 : 0;
        }
        game.fields = {{"GM", "Othello"},
                       {"PB", "] \\ [" + std::to_string(seed)},
                       {"PW", ""},
                       {"RE", "+" + std::to_string(seed % 64) + ".00"}};
        const std::string text = WriteGgf(game);
        GameRecord read;
        std::string error;
        ASSERT_TRUE(ReadGgf(text, 1, &read, &error)) << "seed " << seed << ": " << error;
        EXPECT_TRUE(SameGame(game, read)) << "seed " << seed << ": " << text;
    }
}

TEST(Ggf, WritesOnlyTheFieldsItsNamesCanHold) {
    GameRecord game;
    game.start = StartPosition();
    // Only PB and TI2 survive. A space, an empty name or a leading digit keeps a field out, and so
    // do B, W and BO, which mean moves and the board: B with f5 would come back as a move.
    game.fields = {{"PB", "x"}, {"black discs", "40"}, {"", "y"},    {"B", "f5"},
                   {"BO", "8"}, {"W", "d6"},           {"TI2", "z"}, {"9X", "w"}};
    const GameRecord read = ReadOrFail(WriteGgf(game));
    const std::vector<std::pair<std::string, std::string>> fields = {{"PB", "x"}, {"TI2", "z"}};
    EXPECT_EQ(read.fields, fields);
    EXPECT_TRUE(read.moves.empty());
}

TEST(Ggf, FindsEachOfSeveralGames) {
    // The (; inside PB's brackets is part of a value and must not count as the start of a game.
    const std::string text =
        "(;GM[Othello]B[f5];)\n(;GM[Othello]PB[(;]B[d3]W[c3];)(;GM[Othello];)\n";
    EXPECT_EQ(CountGgfGames(text), 3);
    EXPECT_EQ(ReadOrFail(text, 1).moves.size(), 1u);
    const GameRecord second = ReadOrFail(text, 2);
    ASSERT_EQ(second.moves.size(), 2u);
    EXPECT_EQ(second.moves[1].square, SquareAt(2, 2));
    EXPECT_EQ(FieldOf(second, "PB"), "(;");
    EXPECT_TRUE(ReadOrFail(text, 3).moves.empty());
    EXPECT_EQ(CountGgfGames(""), 0);
    EXPECT_EQ(CountGgfGames("f5d6"), 0);
    // A game without its end does not take in the next.
    const std::string cut = "(;GM[Othello]B[f5]\n(;GM[Othello]B[d3];)";
    EXPECT_EQ(CountGgfGames(cut), 2);
    EXPECT_EQ(ReadOrFail(cut, 2).moves[0].square, SquareAt(3, 2));
}

// The opening (;GM[Othello] is 13 characters, so the body begins at column 14 and whatever follows
// a first B[f5] at column 19. The columns expected below rest on this.
std::string Game(const std::string& body) {
    return "(;GM[Othello]" + body + ";)";
}

TEST(Ggf, NamesThePlaceAndMoveOfAFault) {
    GameRecord passing;
    std::string error;
    ASSERT_TRUE(ReadTranscript(kPassingGame, &passing, &error)) << error;
    std::string mustPass = WriteGgf(passing);
    const size_t firstPass = mustPass.find("B[PA]");
    // The first pass is ply 55, after 54 squares, and g2 is the move white makes next. The
    // replacement has the same length, so later columns hold; find counts from 0 and columns from
    // 1, hence the + 1 in the table.
    mustPass.replace(firstPass, 5, "B[g2]");
    GameRecord wipeOut;
    ASSERT_TRUE(ReadTranscript(kWipeOut, &wipeOut, &error)) << error;
    std::string afterEnd = WriteGgf(wipeOut);
    // Goes in before the closing ;). Those two characters and the five of W[a1] put its column at
    // size - 6. The game is over after nine plies, so this is move 10.
    afterEnd.insert(afterEnd.size() - 2, "W[a1]");
    // Left open after the 64 squares so that rows can spoil it: index 7 is the third square, c1,
    // and the first 68 characters hold 5 of heading and 63 squares.
    const std::string board = "BO[8 " + std::string(64, '-');
    const struct {
        std::string text;
        std::string error;
        int index = 1;
    } table[] = {
        {Game("B[f5]B[d6]"), "line 1, column 19: move 2 (d6) is black's, but white is to move"},
        {Game("B[f5]W[f5]"), "line 1, column 19: move 2 (f5) is not legal for white"},
        {"(;GM[Othello]\nPB[x]\n  B[f5]W[f5];)",
         "line 3, column 8: move 2 (f5) is not legal for white"},
        {mustPass, "line 1, column " + std::to_string(firstPass + 1) +
                       ": move 55 (g2) is a move for black, the side that must pass"},
        {Game("B[PA]"), "line 1, column 14: move 1 (pass) is not allowed: black has a move"},
        {afterEnd, "line 1, column " + std::to_string(afterEnd.size() - 6) +
                       ": move 10 (a1) comes after the end of the game"},
        {Game("B[z9]"), "line 1, column 14: move 1: 'z9' is neither a square nor PA"},
        {Game("B[]"), "line 1, column 14: move 1: '' is neither a square nor PA"},
        {Game("B[f5/abc]"), "line 1, column 14: move 1: the evaluation 'abc' is not a number"},
        {Game("B[f5/nan]"), "line 1, column 14: move 1: the evaluation 'nan' is not a number"},
        {Game("B[f5/1e999]"), "line 1, column 14: move 1: the evaluation '1e999' is not"},
        {Game("B[f5/1.5.2]"), "line 1, column 14: move 1: the evaluation '1.5.2' is not"},
        {Game("B[f5//x]"), "line 1, column 14: move 1: the time 'x' is not a number"},
        {Game("B[f5/1/2/3]"), "line 1, column 14: move 1 'f5/1/2/3' has more than a square"},
        {"(;GM[Othello]B[f5]", "line 1, column 19: the game ends without ';)'"},
        {"(;GM[Othello]B[f5]\n(;B[d3];)", "line 1, column 19: the game ends without ';)'"},
        {"(;GM[Othello", "line 1, column 5: the value of GM has no closing ']'"},
        {"(;GM[Othello\\]", "line 1, column 5: the value of GM has no closing ']'"},
        {Game("#"), "line 1, column 14: '#' does not begin a field"},
        {Game(std::string(1, '\0')), "line 1, column 14: byte 0x00 does not begin a field"},
        {"(;GM Othello;)", "line 1, column 3: GM has no value in brackets"},
        {Game("BO[10 " + std::string(100, '-') + " *]"),
         "line 1, column 14: BO's board is '10' squares wide, not 8"},
        {Game(board.substr(0, 7) + "z" + board.substr(8) + " *]"),
         "line 1, column 14: BO's square c1 is 'z', not -, * or O"},
        {Game(board.substr(0, 68) + "]"), "line 1, column 14: BO has 63 squares, not 64"},
        {Game(board + "]"), "line 1, column 14: BO names no side to move"},
        {Game(board + " * O]"), "line 1, column 14: BO has more after the side to move"},
        {Game(kStandardBoard + "B[f5]" + kStandardBoard), "line 1, column 91: a second BO"},
        {Game("B[f5]"), "the text holds 1 GGF game, so no game 2", 2},
        {"(;;)(;;)", "the text holds 2 GGF games, so no game 3", 3},
        {kGame, "the text holds 1 GGF game, so no game 0", 0},
        {"f5d6", "the text holds 0 GGF games, so no game 1"},
    };
    for (const auto& row : table) {
        // Filled beforehand so that the last check of the loop shows whether the reader wrote to
        // its output: a fault must leave the caller's record as it was.
        GameRecord game = Untouched();
        EXPECT_FALSE(ReadGgf(row.text, row.index, &game, &error)) << row.text;
        // rfind from position 0 can match only at the start, which makes this a prefix test; some
        // rows give just the beginning of the message.
        EXPECT_EQ(error.rfind(row.error, 0), 0u) << row.text << "\n  says: " << error;
        EXPECT_TRUE(SameGame(Untouched(), game)) << row.text;
    }
}

}  // namespace
