/*
 * Drives an NboardSession as a GUI would, one line of text at a time, and checks the lines it
 * writes and the game it then holds. The fixture owns the tools, the line collector and the stop
 * flag that the session points to, and Say returns just the answers to one line. Expected values
 * come from outside the session: legal squares from the bitboard functions, exact scores from
 * SolvedAlone, positions from recorded or random games. A search's answers stand between a
 * thinking status and closing statistics.
 */
#include "nboard/nboard_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nboard/nboard_text.h"
#include "records/record_formats.h"
#include "records/record_play.h"
#include "tests/coach/solved_alone.h"
#include "tests/records/record_games.h"

namespace {

class LineList final : public LineOutput {
  public:
    void Line(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// The default of 1000 is more than a game can have, so it leaves the game whole; a smaller count
// cuts it to its first plies. EXPECT is used because ASSERT returns without a value and does not
// compile in a function that returns one.
GameRecord PassingGame(size_t plies = 1000) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadTranscript(kPassingGame, &game, &error)) << error;
    if (game.moves.size() > plies) {
        game.moves.resize(plies);
    }
    return game;
}

std::set<int> LegalSquares(const Bitboard& b) {
    std::set<int> squares;
    // m &= m - 1 clears the lowest set bit, so the loop runs once for each legal square: binary
    // 1100 becomes 1000, then 0.
    for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
        squares.insert(FirstSquare(m));
    }
    return squares;
}

// Takes a square in capitals: "F5" gives column 5 and row 4. A pass must be ruled out first, as
// "PA" would give column 15 and row 16.
int SquareOf(const std::string& name) {
    return SquareAt(name[0] - 'A', name[1] - '1');
}

// A search line: its move, value and depth ("100%" for an exact one).
struct SearchLine {
    std::string move;
    double value = 0;
    std::string depth;
};

// Digits only, at least one.
bool Digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "search MOVE VALUE 0 DEPTH": a square in capitals or PA, the value with
// two decimals, the depth a number or 100%.
bool ReadSearchLine(const std::string& line, SearchLine* read) {
    std::istringstream words(line);
    std::string word[6];
    int count = 0;
    // Room for six words although five are right: a line with one word too many counts 6 and is
    // refused, where an array of five would hide the surplus.
    while (count < 6 && words >> word[count]) {
        ++count;
    }
    const std::string& move = word[1];
    const std::string& value = word[2];
    const size_t point = value.find('.');
    // The digits before the point, without the sign. For "-3.50" the point is at 2, so one
    // character is taken from index 1: "3". With no point at all substr just stops at the end, and
    // the test below refuses the value.
    const std::string whole = value.substr(value[0] == '-' ? 1 : 0, point - (value[0] == '-'));
    // point + 3 is the size of a value with exactly two decimals: "-3.50" has its point at 2 and
    // five characters. The missing point is tested before it is used in that sum.
    if (count != 5 || word[0] != "search" || word[3] != "0" || point == std::string::npos ||
        !Digits(whole) || value.size() != point + 3 || !Digits(value.substr(point + 1)) ||
        !(move == "PA" || (move.size() == 2 && move[0] >= 'A' && move[0] <= 'H' && move[1] >= '1' &&
                           move[1] <= '8')) ||
        !(word[4] == "100%" || Digits(word[4]))) {
        return false;
    }
    read->move = move;
    read->value = std::stod(value);
    read->depth = word[4];
    return true;
}

// GoogleTest builds a new fixture for every test, so depth, contempt, game and stop flag do not
// carry over from one test to the next.
class NboardSessionTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test's body from running, so no line is answered with tools
    // that were not prepared.
    void SetUp() override { ASSERT_TRUE(tools_.Prepare(3)); }

    // The lines the session answers `line` with.
    std::vector<std::string> Say(const std::string& line) {
        // Cleared first, so the result holds this line's answers alone. They are read as soon as
        // Answer returns, so it must have written them all by then.
        out_.lines.clear();
        session_.Answer(line);
        return out_.lines;
    }

    // The search's last lines: its nodes and time, then an empty status.
    static void ExpectStatistics(const std::vector<std::string>& lines) {
        // A failed ASSERT leaves this helper but not the test that called it, so callers check the
        // number of lines themselves before they index them. Three is the least: the thinking
        // status, the statistics and the empty status.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "status Sorvelt is thinking");
        unsigned long long nodes = 0;
        double seconds = -1;
        EXPECT_EQ(
            std::sscanf(lines[lines.size() - 2].c_str(), "nodestats %llu %lf", &nodes, &seconds), 2)
            << lines[lines.size() - 2];
        EXPECT_GE(seconds, 0);
        EXPECT_EQ(lines.back(), "status");
    }

    // Positions with up to 14 empty squares are expected to be solved exactly, and the small
    // analysis time keeps a whole game's analysis short. It is a function so that the analysis
    // test can ask for the same limit again.
    static NboardSettings Short() {
        NboardSettings settings;
        settings.exactEmpties = 14;
        settings.analysisSeconds = 0.005;
        return settings;
    }

    SearchTools tools_;
    LineList out_;
    std::atomic<bool> stop_{false};
    // Declared last, so that what it points to is built before it and destroyed after it.
    NboardSession session_{&tools_, &out_, &stop_, Short()};
};

TEST_F(NboardSessionTest, TheProtocolsOwnAnswersAndSilenceForTheRest) {
    // Lines with words the session does not know get no answer at all, and command words are taken
    // whole and in their own case: "nboard2" and "PING 3" stay silent, while blanks and tabs
    // around the words do no harm.
    const struct {
        const char* line;
        std::vector<std::string> lines;
    } cases[] = {
        {"nboard 2", {"set myname Sorvelt " SORVELT_VERSION}},
        {"ping 17", {"pong 17"}},
        {"  ping\t3  ", {"pong 3"}},
        {"learn", {"learned"}},
        {"", {}},
        {"frobnicate 3", {}},
        {"set frobs 2", {}},
        {"nboard2", {}},
        {"PING 3", {}},
        {"set", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Say(c.line), c.lines) << c.line;
    }
    // None of the lines above may touch the game: it still has no moves.
    EXPECT_TRUE(SameGame(PassingGame(0), session_.Game()));
}

TEST_F(NboardSessionTest, TheDepthAndTheContemptTakeTheirRangeAndRefuseTheRest) {
    // The rows run in order on one session, and each gives the depth and contempt that must hold
    // after it. A refused row therefore repeats the values before it: "set depth 0" leaves the 60
    // set two rows earlier.
    const struct {
        const char* line;
        bool taken;
        int depth;
        long contempt;
    } cases[] = {
        {"set depth 1", true, 1, 0},          {"set depth 60", true, 60, 0},
        {"set depth 0", false, 60, 0},        {"set depth 61", false, 60, 0},
        {"set depth x", false, 60, 0},        {"set depth", false, 60, 0},
        {"set depth 7", true, 7, 0},          {"set contempt 150", true, 7, 150},
        {"set contempt -75", true, 7, -75},   {"set contempt 1.5", false, 7, -75},
        {"set contempt 6401", false, 7, -75}, {"set contempt", false, 7, -75},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Say(c.line);
        if (c.taken) {
            EXPECT_TRUE(lines.empty()) << c.line;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.line;
            // rfind with position 0 looks at the start of the line alone, so this is a test for a
            // prefix.
            EXPECT_EQ(lines[0].rfind("status the ", 0), 0u) << lines[0];
        }
        EXPECT_EQ(session_.Depth(), c.depth) << c.line;
        EXPECT_EQ(session_.Contempt(), c.contempt) << c.line;
    }
}

TEST_F(NboardSessionTest, AGameIsSetWholeAndAFaultyOneLeavesTheGameAsItWas) {
    // Evaluation, time and extra fields are filled in so that the comparison would show any of
    // them lost on the way through the text. -1.5 and 2.25 are exact in binary and so come back
    // unchanged.
    GameRecord game = PassingGame();
    game.moves[3].hasEval = true;
    game.moves[3].eval = -1.5;
    game.moves[4].hasSeconds = true;
    game.moves[4].seconds = 2.25;
    game.fields = {{"GM", "Othello"}, {"PB", "grhino"}, {"TI", "15:00"}};
    EXPECT_TRUE(Say("set game " + WriteGgf(game)).empty());
    EXPECT_TRUE(SameGame(game, session_.Game()));
    const std::string start =
        "(;GM[Othello]BO[8 -------- -------- -------- ---O*--- ---*O--- "
        "-------- -------- -------- *]";
    // The faults differ in kind: an illegal first move, black moving twice in a row, a game that
    // is not closed, text that is no game, no text, and a square off the board.
    for (const std::string& bad : {start + "B[A1];)", start + "B[F5]B[E6];)", start + "B[F5]",
                                   std::string("hello"), std::string(""), start + "B[Z9];)"}) {
        GameRecord unread;
        std::string error;
        // The reader is asked directly for its error, so the test holds the session to passing on
        // those words without repeating them here.
        ASSERT_FALSE(ReadGgf(bad, 1, &unread, &error)) << bad;
        EXPECT_EQ(Say("set game " + bad),
                  (std::vector<std::string>{"status the game was not set: " + error}))
            << bad;
        EXPECT_TRUE(SameGame(game, session_.Game())) << bad;
    }
}

TEST_F(NboardSessionTest, MovesPlayOnAndAFaultyOneLeavesTheGameAsItWas) {
    EXPECT_TRUE(Say("move F5/1.25/3.5").empty());
    EXPECT_TRUE(Say("move d6").empty());
    ASSERT_EQ(session_.Game().moves.size(), 2u);
    const RecordMove& first = session_.Game().moves[0];
    EXPECT_EQ(first.square, SquareAt(5, 4));
    EXPECT_TRUE(first.hasEval && first.hasSeconds);
    EXPECT_DOUBLE_EQ(first.eval, 1.25);
    EXPECT_DOUBLE_EQ(first.seconds, 3.5);
    EXPECT_FALSE(session_.Game().moves[1].hasEval || session_.Game().moves[1].hasSeconds);
    // A copy, to compare with after every refused move.
    const GameRecord before = session_.Game();
    // The first three are well-formed moves that break the rules in this position, so the answer
    // names move 3, two having been played. The last three are not moves at all and are quoted
    // back as they came.
    const struct {
        const char* line;
        const char* says;
    } faults[] = {
        {"move A1", "the move was not played: move 3 (a1) is not legal for black"},
        {"move D6", "the move was not played: move 3 (d6) is not legal for black"},
        {"move PA", "the move was not played: move 3 (pass) is not allowed: black has a move"},
        {"move Z9", "\"Z9\" is not a move"},
        {"move C3/x", "\"C3/x\" is not a move"},
        {"move", "\"\" is not a move"},
    };
    for (const auto& f : faults) {
        EXPECT_EQ(Say(f.line), (std::vector<std::string>{std::string("status ") + f.says}))
            << f.line;
        EXPECT_TRUE(SameGame(before, session_.Game())) << f.line;
    }
}

TEST_F(NboardSessionTest, ASideThatMustPassPassesAndNothingFollowsTheEnd) {
    // Black has no move at the game's 55th ply.
    const GameRecord game = PassingGame(54);
    const PositionLine at = RecordPositions(game).back();
    ASSERT_TRUE(at.blackToMove);
    ASSERT_FALSE(HasMove(at));
    ASSERT_EQ(PassingGame().moves[54].square, kPass);
    EXPECT_TRUE(Say("set game " + WriteGgf(game)).empty());
    // Passed gives the board to white, whose legal squares these are. There is at least one, or
    // the game would have ended here instead of going on with a pass, so begin() may be read.
    const int white = *LegalSquares(Passed(at.board)).begin();
    // The session does not pass for black by itself: a white move sent before the pass is refused
    // as move 55.
    const std::vector<std::string> wrongSide = Say("move " + MoveName(white));
    ASSERT_EQ(wrongSide.size(), 1u);
    EXPECT_EQ(wrongSide[0].rfind("status the move was not played: move 55", 0), 0u) << wrongSide[0];
    EXPECT_TRUE(SameGame(game, session_.Game()));
    EXPECT_TRUE(Say("move PA").empty());
    EXPECT_EQ(session_.Game().moves.size(), 55u);
    EXPECT_EQ(session_.Game().moves.back().square, kPass);

    const GameRecord finished = PassingGame();
    ASSERT_TRUE(RecordFinished(finished));
    EXPECT_TRUE(Say("set game " + WriteGgf(finished)).empty());
    // At the end neither side can move, yet a pass is still refused: it needs an opponent who can
    // play on.
    const std::vector<std::string> after = Say("move PA");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].rfind("status the move was not played", 0), 0u) << after[0];
    EXPECT_TRUE(SameGame(finished, session_.Game()));
}

TEST_F(NboardSessionTest, HintsComeForEachDepthBestFirstThenTheirStatistics) {
    Say("set depth 3");
    for (int count : {1, 2, 60}) {
        const std::vector<std::string> lines = Say("hint " + std::to_string(count));
        ExpectStatistics(lines);
        // The start's four moves, or as many as asked.
        const size_t perDepth = static_cast<size_t>(std::min(count, 4));
        ASSERT_EQ(lines.size(), 3 + 3 * perDepth) << count;
        for (size_t depth = 1; depth <= 3; ++depth) {
            std::set<int> moves;
            // Starts anew for each depth, as the order from best to worst holds within one depth
            // and not from one to the next. 1e9 is above any score.
            double previous = 1e9;
            for (size_t i = 0; i < perDepth; ++i) {
                const std::string& line = lines[1 + (depth - 1) * perDepth + i];
                SearchLine read;
                ASSERT_TRUE(ReadSearchLine(line, &read)) << line;
                EXPECT_EQ(read.depth, std::to_string(depth)) << line;
                EXPECT_LE(read.value, previous) << line << ": best first";
                previous = read.value;
                // Must come before SquareOf, which cannot read a pass.
                ASSERT_NE(read.move, "PA");
                moves.insert(SquareOf(read.move));
            }
            EXPECT_EQ(moves.size(), perDepth) << "each move once";
            for (int square : moves) {
                EXPECT_EQ(LegalSquares(StartPosition().board).count(square), 1u);
            }
        }
    }
    for (const char* bad : {"hint", "hint 0", "hint x"}) {
        const std::vector<std::string> lines = Say(bad);
        ASSERT_EQ(lines.size(), 1u) << bad;
        EXPECT_EQ(lines[0].rfind("status hint wants", 0), 0u) << lines[0];
    }
}

TEST_F(NboardSessionTest, ExactHintsAreTheSolversAndAPassIsTheOtherSidesValueTurned) {
    // Far below the 12 empty squares, so the "100%" expected below shows that the solve does not
    // depend on the depth set.
    Say("set depth 4");
    // 12 empty squares, within the exact stretch.
    const GameRecord game = PassingGame(48);
    const Bitboard b = RecordPositions(game).back().board;
    Say("set game " + WriteGgf(game));
    const std::vector<std::string> lines = Say("hint 60");
    ExpectStatistics(lines);
    std::set<int> seen;
    // Skips the thinking status and the two closing lines. Adding 2 to i instead of taking 2 from
    // the unsigned size keeps the bound from wrapping on a short list.
    for (size_t i = 1; i + 2 < lines.size(); ++i) {
        SearchLine read;
        ASSERT_TRUE(ReadSearchLine(lines[i], &read)) << lines[i];
        EXPECT_EQ(read.depth, "100%");
        const int square = SquareOf(read.move);
        seen.insert(square);
        const Bitboard child = Play(b, square, Flips(square, b.player, b.opponent));
        // SolvedAlone scores a board for its side to move, here the opponent after the move, so
        // the sign turns to give the value for the one who moved.
        EXPECT_DOUBLE_EQ(read.value, -SolvedAlone(child)) << lines[i];
    }
    EXPECT_EQ(seen, LegalSquares(b));

    const GameRecord passing = PassingGame(54);
    const Bitboard passer = RecordPositions(passing).back().board;
    Say("set game " + WriteGgf(passing));
    const std::vector<std::string> pass = Say("hint 3");
    ExpectStatistics(pass);
    ASSERT_EQ(pass.size(), 4u);
    SearchLine read;
    ASSERT_TRUE(ReadSearchLine(pass[1], &read)) << pass[1];
    EXPECT_EQ(read.move, "PA");
    EXPECT_EQ(read.depth, "100%");
    // No minus here: the value of the pass and that of the position are both for the side that
    // passes.
    EXPECT_DOUBLE_EQ(read.value, SolvedAlone(passer));
    EXPECT_NE(SolvedAlone(passer), 0) << "the sign is seen only on a value that has one";

    Say("set game " + WriteGgf(PassingGame()));
    // Not even the search's frame is written, while "go" on a finished game does answer, with a
    // status.
    EXPECT_TRUE(Say("hint 3").empty()) << "the game is over";
}

TEST_F(NboardSessionTest, GoAnswersAMoveAndLeavesTheGameToTheGui) {
    Say("set depth 2");
    const std::vector<std::string> lines = Say("go");
    ExpectStatistics(lines);
    ASSERT_EQ(lines.size(), 4u);
    char move[3] = {};
    double value = 0;
    double seconds = -1;
    // Two characters at most are read, which with the terminator fills move[3]. The set would also
    // take "11", so the square is checked against the legal ones next.
    ASSERT_EQ(std::sscanf(lines[1].c_str(), "=== %2[A-H1-8]/%lf/%lf", move, &value, &seconds), 3)
        << lines[1];
    EXPECT_EQ(LegalSquares(StartPosition().board).count(SquareOf(move)), 1u) << lines[1];
    EXPECT_GE(seconds, 0);
    // The answer is a proposal: the move enters the game when the GUI sends it back with "move".
    EXPECT_TRUE(session_.Game().moves.empty());

    Say("set game " + WriteGgf(PassingGame(54)));
    // A forced pass needs no search, so it comes as one line without the thinking status and
    // statistics.
    EXPECT_EQ(Say("go"), (std::vector<std::string>{"=== PA"}));
    Say("set game " + WriteGgf(PassingGame()));
    EXPECT_EQ(Say("go"), (std::vector<std::string>{"status the game is over"}));
}

// Positions of random games at 8 to 12 empty squares where the side to move
// draws at best and has a move that loses by 4 at most: with a draw worth
// less than that loss it plays a loss instead.
TEST_F(NboardSessionTest, TheContemptWeighsTheDrawForBlackAndAgainstItForWhite) {
    Say("set depth 4");
    // Index 0 is for black to move, 1 for white. One position of each is enough, and the seeds
    // stop once both are found.
    bool tried[2] = {false, false};
    for (uint32_t seed = 1; seed < 2000 && !(tried[0] && tried[1]); ++seed) {
        GameRecord game = RandomGame(seed);
        const std::vector<PositionLine> positions = RecordPositions(game);
        for (size_t ply = 0; ply < positions.size(); ++ply) {
            const PositionLine at = positions[ply];
            const int empties = PopCount(Empties(at.board));
            // The cheap conditions stand first and the solver last, so few positions have to be
            // solved. The range stays within the 14 empty squares played exactly, so no estimate
            // enters into the choice.
            if (empties > 12 || empties < 8 || tried[at.blackToMove ? 0 : 1] || !HasMove(at) ||
                SolvedAlone(at.board) != 0) {
                continue;
            }
            bool loses = false;
            for (int square : LegalSquares(at.board)) {
                const int value = -SolvedAlone(
                    Play(at.board, square, Flips(square, at.board.player, at.board.opponent)));
                // The best result is a draw, so no move scores above 0. One from -1 to -4 is
                // needed, since that is what beats a draw worth -5.
                loses = loses || (value < 0 && value >= -4);
            }
            if (!loses) {
                continue;
            }
            tried[at.blackToMove ? 0 : 1] = true;
            game.moves.resize(ply);
            Say("set game " + WriteGgf(game));
            // A draw worth 5 discs less than nothing to the side to move:
            // black's contempt is for the draw, white's against it.
            const long against = at.blackToMove ? -500 : 500;
            // The draw is worth 0, -5 and +5 discs to the side to move in turn. Against a loss of
            // 4 it wins at 0 and +5 and is given up at -5.
            for (long contempt : {0L, against, -against}) {
                Say("set contempt " + std::to_string(contempt));
                const std::vector<std::string> lines = Say("go");
                ASSERT_EQ(lines.size(), 4u);
                char move[3] = {};
                ASSERT_EQ(std::sscanf(lines[1].c_str(), "=== %2[A-H1-8]/", move), 1) << lines[1];
                const int square = SquareOf(move);
                const int value = -SolvedAlone(
                    Play(at.board, square, Flips(square, at.board.player, at.board.opponent)));
                if (contempt == against) {
                    EXPECT_LT(value, 0) << "seed " << seed << ": " << lines[1];
                } else {
                    EXPECT_EQ(value, 0)
                        << "seed " << seed << ", contempt " << contempt << ": " << lines[1];
                }
            }
        }
    }
    // Without these two the test would pass when no fitting position turned up and nothing was
    // checked.
    EXPECT_TRUE(tried[0]) << "a position with black to move";
    EXPECT_TRUE(tried[1]) << "a position with white to move";
}

TEST_F(NboardSessionTest, TheAnalysisCountsDownFromTheLastPositionToTheStart) {
    const GameRecord game = PassingGame();
    const std::vector<PositionLine> positions = RecordPositions(game);
    Say("set game " + WriteGgf(game));
    const std::vector<std::string> lines = Say("analyze");
    ExpectStatistics(lines);
    ASSERT_EQ(lines.size(), positions.size() + 3);
    for (size_t i = 0; i < positions.size(); ++i) {
        const int movesMade = static_cast<int>(positions.size() - 1 - i);
        int n = -1;
        double value = 0;
        ASSERT_EQ(std::sscanf(lines[1 + i].c_str(), "analysis %d %lf", &n, &value), 2)
            << lines[1 + i];
        EXPECT_EQ(n, movesMade);
        const Bitboard& b = positions[static_cast<size_t>(movesMade)].board;
        // Beyond this many empty squares the value depends on how far a timed search gets, so
        // there just the form of the line is checked.
        if (PopCount(Empties(b)) <= Short().exactEmpties) {
            EXPECT_DOUBLE_EQ(value, SolvedAlone(b)) << lines[1 + i];
        }
    }
}

TEST_F(NboardSessionTest, ASetStopFlagEndsTheSearchesAtOnceWithoutTheirAnswers) {
    Say("set depth 60");
    // Set once for all three commands, so a session that cleared the flag itself would be caught
    // searching at the next one.
    stop_.store(true);
    for (const char* line : {"hint 60", "go", "analyze"}) {
        const std::vector<std::string> lines = Say(line);
        ExpectStatistics(lines);
        // The frame is still written, so a GUI sees the search end, but no line of hints, move or
        // analysis is in it.
        EXPECT_EQ(lines.size(), 3u) << line;
    }
    EXPECT_EQ(Say("ping 4"), (std::vector<std::string>{"pong 4"}));
}

TEST_F(NboardSessionTest, OnlyAPingANewGameOrAMoveInterruptsASearch) {
    // Decided from the line's words alone, without a session. The first word must match whole, so
    // "pingx" does not interrupt, and of the "set" lines here "set game" does while "set depth"
    // does not.
    for (const char* line : {"ping 1", "ping", "move F5", "set game (;GM[Othello];)", " ping 2"}) {
        EXPECT_TRUE(NboardSession::Interrupts(line)) << line;
    }
    for (const char* line : {"hint 3", "go", "set depth 4", "nboard 2", "learn", "", "pingx"}) {
        EXPECT_FALSE(NboardSession::Interrupts(line)) << line;
    }
}

TEST_F(NboardSessionTest, ALineTooLongIsTold) {
    // This answer does not go through Say, so the collector is cleared by hand.
    out_.lines.clear();
    session_.AnswerTooLong();
    EXPECT_EQ(out_.lines,
              (std::vector<std::string>{"status a line longer than 1048576 bytes was left out"}));
}

}  // namespace
