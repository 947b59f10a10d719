// The built sorvelt-nboard through pipes, as the GUI runs it: real lines in,
// when the test chooses, and its lines read back one at a time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "nboard/nboard_text.h"
#include "records/record_formats.h"
#include "records/record_play.h"
#include "tests/coach/solved_alone.h"
#include "tests/records/record_games.h"
#include "tests/support/line_process.h"

namespace {

// Each wait for a line; a search that ignores a ping ends the test here.
constexpr int kGuardSeconds = 30;

// The game cut to its first `plies` moves. The min keeps resize from filling up a shorter game
// with empty moves.
GameRecord PassingGame(size_t plies) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadTranscript(kPassingGame, &game, &error)) << error;
    game.moves.resize(std::min(plies, game.moves.size()));
    return game;
}

// The last entry is the position after all the moves, seen from the side to move.
Bitboard LastPosition(const GameRecord& game) {
    return RecordPositions(game).back().board;
}

// Each round names one move and m &= m - 1 clears the lowest set bit, so the loop runs once for
// each legal move. A set compares with the engine's moves whatever their order.
std::set<std::string> LegalNames(const Bitboard& b) {
    std::set<std::string> names;
    for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
        names.insert(MoveName(FirstSquare(m)));
    }
    return names;
}

// Each TEST_F gets a fixture of its own and so a new engine process: depth and game do not carry
// over from one test to the next.
class NboardProgram : public ::testing::Test {
  protected:
    // The lines up to and with `last` (or the first that begins so, for a
    // `prefix`); fails the test when it does not come.
    std::vector<std::string> Until(const std::string& last, bool prefix = false) {
        std::vector<std::string> lines;
        std::string line;
        while (engine_.ReadLine(kGuardSeconds * 1000, &line) == LineProcess::Read::kLine) {
            lines.push_back(line);
            // rfind from position 0 matches at the beginning of the line alone. Without `prefix`
            // the whole line must match, so a wait for the bare "status" that closes a search is
            // not met by "status Sorvelt is thinking".
            if (prefix ? line.rfind(last, 0) == 0 : line == last) {
                return lines;
            }
        }
        ADD_FAILURE() << "no \"" << last << "\" within " << kGuardSeconds << " s";
        return lines;
    }

    // Every move of a hint of all moves (at depth 1), up to the status after
    // it: what tells the engine's position.
    std::set<std::string> HintedMoves() {
        // A board has 60 squares besides the four starting discs, so 60 asks for all the moves
        // there can be.
        engine_.Send("hint 60");
        std::set<std::string> moves;
        for (const std::string& line : Until("status")) {
            if (line.rfind("search ", 0) == 0) {
                // "search " is 7 characters long, so the move's two are at 7 and 8. A move told
                // again at another depth counts once.
                moves.insert(line.substr(7, 2));
            }
        }
        return moves;
    }

    LineProcess engine_{{SORVELT_NBOARD}};
};

TEST_F(NboardProgram, ExactHintsAreTheSolversForEveryMove) {
    ASSERT_TRUE(engine_.started());
    // 40 plies without a pass make 44 discs and leave 20 empty squares; 44 and 48 plies leave 16
    // and 12.
    for (size_t plies : {40u, 44u, 48u}) {
        const GameRecord game = PassingGame(plies);
        const Bitboard b = LastPosition(game);
        ASSERT_LE(PopCount(Empties(b)), 20);
        engine_.Send("nboard 2");
        // Less than the empty squares left, so the "100%" asked for below cannot come from a
        // search of this depth alone.
        engine_.Send("set depth 4");
        engine_.Send("set game " + WriteGgf(game));
        engine_.Send("hint 60");
        const std::vector<std::string> lines = Until("status");
        std::set<std::string> seen;
        for (const std::string& line : lines) {
            if (line.rfind("search ", 0) != 0) {
                continue;
            }
            // The sizes leave room for the closing zero after %2s and %7s. The 0 in the format
            // must match before the depth is read, so 3 values mean the line had the whole form.
            char move[3] = {};
            double value = 0;
            char depth[8] = {};
            ASSERT_EQ(std::sscanf(line.c_str(), "search %2s %lf 0 %7s", move, &value, depth), 3)
                << line;
            EXPECT_STREQ(depth, "100%") << line;
            const int square = SquareAt(move[0] - 'A', move[1] - '1');
            const Bitboard child = Play(b, square, Flips(square, b.player, b.opponent));
            // The child is seen from the other side, which is to move there: a child worth 6 to it
            // makes the move worth -6.
            EXPECT_DOUBLE_EQ(value, -SolvedAlone(child)) << plies << " plies: " << line;
            seen.insert(move);
        }
        // Neither a legal move left out nor one too many passes.
        EXPECT_EQ(seen, LegalNames(b)) << plies << " plies";
    }
    EXPECT_EQ(engine_.Finish(kGuardSeconds), 0);
}

TEST_F(NboardProgram, APingStopsALongHintAndNoSearchLineFollowsThePong) {
    ASSERT_TRUE(engine_.started());
    const GameRecord game = PassingGame(20);
    ASSERT_EQ(PopCount(Empties(LastPosition(game))), 40);
    engine_.Send("set depth 60");
    engine_.Send("set game " + WriteGgf(game));
    engine_.Send("hint 60");
    // The ping must not overtake the start of the search, or it would prove nothing about stopping
    // one.
    Until("status Sorvelt is thinking");
    // Its first depths, so that the ping comes in the middle of the search.
    Until("search ", true);
    engine_.Send("ping 5");
    Until("pong 5");
    // The second ping marks an end to read up to: a search line that slipped out after "pong 5"
    // would lie before "pong 6".
    engine_.Send("ping 6");
    const std::vector<std::string> after = Until("pong 6");
    for (const std::string& line : after) {
        // rfind gives 0 for a line that begins with "search " and npos or a later place for
        // others.
        EXPECT_NE(line.rfind("search ", 0), 0u) << line;
    }
    // The other long searches stop as well, go without its answer.
    int ping = 7;
    for (const char* search : {"go", "analyze"}) {
        engine_.Send(search);
        Until("status Sorvelt is thinking");
        engine_.Send("ping " + std::to_string(ping));
        const std::vector<std::string> stopped = Until("pong " + std::to_string(ping));
        for (const std::string& line : stopped) {
            // "=== " begins the line that gives the engine's move, so a stopped go must not give
            // one.
            EXPECT_NE(line.rfind("=== ", 0), 0u) << line;
        }
        ++ping;
    }
    EXPECT_EQ(engine_.Finish(kGuardSeconds), 0);
}

// At depth 60 only the clock of the game ends a search of 40 empty squares:
// two seconds for the game give a move well within the guard.
TEST_F(NboardProgram, GoKeepsToTheClockOfTheGame) {
    ASSERT_TRUE(engine_.started());
    GameRecord game = PassingGame(20);
    game.fields.emplace_back("TI", "0:02");
    const std::set<std::string> legal = LegalNames(LastPosition(game));
    engine_.Send("set depth 60");
    engine_.Send("set game " + WriteGgf(game));
    engine_.Send("go");
    const std::vector<std::string> lines = Until("=== ", true);
    ASSERT_FALSE(lines.empty());
    // In "=== D3" the move starts at 4, after the three signs and the blank.
    EXPECT_EQ(legal.count(lines.back().substr(4, 2)), 1u) << lines.back();
    EXPECT_EQ(engine_.Finish(kGuardSeconds), 0);
}

TEST_F(NboardProgram, TheEndOfInputEndsALongSearchWithStatusZero) {
    ASSERT_TRUE(engine_.started());
    engine_.Send("set depth 60");
    engine_.Send("set game " + WriteGgf(PassingGame(20)));
    engine_.Send("hint 60");
    Until("status Sorvelt is thinking");
    // Finish closes the input in the middle of the search. A search that went on would use up the
    // guard and give -1000 or a signal instead of 0.
    EXPECT_EQ(engine_.Finish(kGuardSeconds), 0);
}

TEST_F(NboardProgram, BadLinesAreToldOrIgnoredAndTheGameStaysAsItWas) {
    ASSERT_TRUE(engine_.started());
    const GameRecord game = PassingGame(30);
    const Bitboard b = LastPosition(game);
    const std::set<std::string> legal = LegalNames(b);
    // Keeps the hints short, since HintedMoves runs again after each bad line.
    engine_.Send("set depth 1");
    engine_.Send("set game " + WriteGgf(game));
    ASSERT_EQ(HintedMoves(), legal);

    // A square that is the other side's move and not this side's.
    const Bitboard other = Passed(b);
    std::string wrongSide;
    for (const std::string& name : LegalNames(other)) {
        if (legal.count(name) == 0) {
            wrongSide = name;
            break;
        }
    }
    ASSERT_FALSE(wrongSide.empty());
    // Holds the word for the side to move, not a truth value, as it goes into the expected texts.
    const std::string blackToMove = RecordPositions(game).back().blackToMove ? "black" : "white";
    std::string ggfError;
    GameRecord unread;
    const std::string badGgf = "(;GM[Othello]B[F5]W[F5];)";
    // The reader's own message is kept, because the engine's status must quote the same one.
    ASSERT_FALSE(ReadGgf(badGgf, 1, &unread, &ggfError));
    // The game has 30 moves, so the refused one is number 31. The answers name squares in small
    // letters: 0x20 set in 'D' (0x44) gives 'd' (0x64). The line of 1100000 x's is over the limit
    // of 1048576 bytes.
    const struct {
        std::string line;
        std::string answer;  // empty: none
    } cases[] = {
        {"set game " + badGgf, "status the game was not set: " + ggfError},
        {"move A1", "status the move was not played: move 31 (a1) is not legal for " + blackToMove},
        {"move " + wrongSide,
         "status the move was not played: move 31 (" +
             std::string{static_cast<char>(wrongSide[0] | 0x20), wrongSide[1]} +
             ") is not legal for " + blackToMove},
        {"move PA", "status the move was not played: move 31 (pass) is not allowed: " +
                        blackToMove + " has a move"},
        {"set game " + std::string(1100000, 'x'),
         "status a line longer than 1048576 bytes was left out"},
        {"frobnicate 3", ""},
        {"hint", "status hint wants a number of moves, not \"\""},
    };
    int ping = 10;
    for (const auto& c : cases) {
        engine_.Send(c.line);
        // The pong comes after whatever the line caused, so a line that is ignored shows as a pong
        // alone, without waiting for a guard to run out.
        engine_.Send("ping " + std::to_string(ping));
        std::vector<std::string> expected;
        if (!c.answer.empty()) {
            expected.push_back(c.answer);
        }
        expected.push_back("pong " + std::to_string(ping));
        EXPECT_EQ(Until(expected.back()), expected) << c.line.substr(0, 40);
        // The same set of moves as before the bad line tells that the position did not change.
        EXPECT_EQ(HintedMoves(), legal) << c.line.substr(0, 40);
        ++ping;
    }
    // After all the refusals the engine must still play, from the position it had.
    engine_.Send("go");
    const std::vector<std::string> went = Until("status");
    bool answered = false;
    for (const std::string& line : went) {
        if (line.rfind("=== ", 0) == 0) {
            answered = true;
            EXPECT_EQ(legal.count(line.substr(4, 2)), 1u) << line;
        }
    }
    // Without this the loop would pass when no move line came at all.
    EXPECT_TRUE(answered);
    EXPECT_EQ(engine_.Finish(kGuardSeconds), 0);
}

}  // namespace
