// The coach's commands in the session: hints and analyses of real games
// against solves of their own, and the forms of their answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/position_line.h"
#include "records/record_formats.h"
#include "tests/gtp/session_channel.h"
#include "tests/records/record_games.h"

namespace {

// The exact value of a position for its side to move, by a solver of its
// own on one thread.
int Solved(const Bitboard& b) {
    if (LegalMoves(b.player, b.opponent) == 0) {
        const Bitboard other = Passed(b);
        return LegalMoves(other.player, other.opponent) == 0 ? FinalScore(b) : -Solved(other);
    }
    EndgameSolver solver(nullptr, Evaluator(BuiltinPatternWeights()));
    return solver.Solve(b).score;
}

std::string Hundredths(int discs) {
    return std::to_string(discs) + ".00";
}

// The vertex as the session writes it.
std::string Vertex(int square) {
    return {static_cast<char>('A' + ColumnOf(square)), static_cast<char>('1' + RowOf(square))};
}

// The lines of an answer that succeeded, each cut into its words.
std::vector<std::vector<std::string>> AnswerLines(const std::string& answer) {
    std::vector<std::vector<std::string>> lines;
    EXPECT_EQ(answer.substr(0, 2), "= ") << answer;
    EXPECT_EQ(answer.substr(answer.size() - 2), "\n\n") << answer;
    const std::string text = answer.substr(2, answer.size() - 3);
    for (size_t begin = 0, end = 0; (end = text.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        std::vector<std::string> words;
        const std::string line = text.substr(begin, end - begin);
        for (size_t start = 0, blank = 0; start <= line.size(); start = blank + 1) {
            blank = line.find(' ', start);
            blank = blank == std::string::npos ? line.size() : blank;
            words.push_back(line.substr(start, blank - start));
        }
        lines.push_back(words);
    }
    return lines;
}

GameRecord Transcript(const char* moves) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadTranscript(moves, &game, &error)) << error;
    return game;
}

std::string SetUpCommand(const PositionLine& position) {
    return "sorvelt-setup " + FormatPositionLine(position) + "\n";
}

// The plies from `first` on as a controller sends them, each pass as one or
// left out.
std::string PlayCommands(const GameRecord& game, size_t first, bool passes) {
    const std::vector<PositionLine> positions = RecordPositions(game);
    std::string commands;
    for (size_t ply = first; ply < game.moves.size(); ++ply) {
        const int square = game.moves[ply].square;
        if (square == kPass && !passes) {
            continue;
        }
        commands += std::string("play ") + (positions[ply].blackToMove ? "b " : "w ") +
                    (square == kPass ? std::string("pass") : Vertex(square)) + "\n";
    }
    return commands;
}

// The real game that ends with black's two passes, from where `empties`
// squares are left.
size_t PlyWithEmpties(const GameRecord& game, int empties) {
    const std::vector<PositionLine> positions = RecordPositions(game);
    for (size_t ply = 0; ply < positions.size(); ++ply) {
        if (PopCount(Empties(positions[ply].board)) == empties) {
            return ply;
        }
    }
    ADD_FAILURE() << "no position with " << empties << " empty squares";
    return 0;
}

// Every move's value is its solve's; the moves are the position's legal
// ones, best first, as many as asked for and no more than there are.
TEST(GtpCoach, ExactHintsAreTheSolvesOfTheBestMoves) {
    const GameRecord game = Transcript(kPassingGame);
    const std::vector<PositionLine> positions = RecordPositions(game);
    struct Case {
        int empties;
        int count;
    };
    const Case kCases[] = {{14, 3}, {13, 1}, {12, 64}, {10, 2}, {9, 5}};
    for (const Case& c : kCases) {
        const PositionLine& position = positions[PlyWithEmpties(game, c.empties)];
        const Bitboard& b = position.board;
        GtpSession session;
        ASSERT_TRUE(session.IsReady());
        EXPECT_EQ(AnswerAll(&session, SetUpCommand(position)), "= \n\n");
        const auto lines =
            AnswerLines(AnswerAll(&session, "sorvelt-hint " + std::to_string(c.count) + "\n"));
        const uint64_t legal = LegalMoves(b.player, b.opponent);
        ASSERT_EQ(static_cast<int>(lines.size()), std::min(c.count, PopCount(legal))) << c.empties;
        int best = 64;
        uint64_t named = 0;
        for (const auto& words : lines) {
            ASSERT_EQ(words.size(), 3u) << c.empties;
            EXPECT_EQ(words[2], "exact") << c.empties;
            int square = -1;
            for (int s = 0; s < 64; ++s) {
                square = Vertex(s) == words[0] ? s : square;
            }
            ASSERT_NE(legal & Bit(square), 0u) << words[0] << " at " << c.empties;
            EXPECT_EQ(named & Bit(square), 0u) << words[0] << " twice at " << c.empties;
            named |= Bit(square);
            const int value = -Solved(Play(b, square, Flips(square, b.player, b.opponent)));
            EXPECT_EQ(words[1], Hundredths(value)) << words[0] << " at " << c.empties;
            EXPECT_LE(value, best) << words[0] << " at " << c.empties;
            best = value;
        }
        // No move left out is better than the last one named.
        for (uint64_t m = legal & ~named; m != 0; m &= m - 1) {
            const int square = FirstSquare(m);
            EXPECT_LE(-Solved(Play(b, square, Flips(square, b.player, b.opponent))), best)
                << Vertex(square) << " at " << c.empties;
        }
    }
}

// Above the exact stretch the hints come from the searches of the depth the
// session gives them.
TEST(GtpCoach, HintsAtTheStartAreTheLegalMovesSearchedTwelveDeep) {
    GtpSession session;
    ASSERT_TRUE(session.IsReady());
    const auto lines = AnswerLines(AnswerAll(&session, "sorvelt-hint 3\n"));
    ASSERT_EQ(lines.size(), 3u);
    const Bitboard start = StartPosition().board;
    double previous = 64;
    for (const auto& words : lines) {
        ASSERT_EQ(words.size(), 3u);
        int square = -1;
        for (int s = 0; s < 64; ++s) {
            square = Vertex(s) == words[0] ? s : square;
        }
        ASSERT_GE(square, 0) << words[0];
        EXPECT_NE(LegalMoves(start.player, start.opponent) & Bit(square), 0u) << words[0];
        double value = 0;
        char rest = 0;
        ASSERT_EQ(std::sscanf(words[1].c_str(), "%lf%c", &value, &rest), 1) << words[1];
        EXPECT_EQ(words[1].size() - words[1].find('.'), 3u) << words[1];
        EXPECT_LE(value, previous);
        previous = value;
        EXPECT_EQ(words[2], "12");
    }
}

// The analysis of the game's last stretch, set up and played as a
// controller would, with its passes and without them: a line for every
// position, the last first, each the solve of that position.
TEST(GtpCoach, AnAnalysisOfTheEndingIsTheSolveOfEveryPosition) {
    const GameRecord game = Transcript(kPassingGame);
    const std::vector<PositionLine> positions = RecordPositions(game);
    const size_t first = PlyWithEmpties(game, 14);
    for (const bool passes : {true, false}) {
        GtpSession session;
        ASSERT_TRUE(session.IsReady());
        AnswerAll(&session, SetUpCommand(positions[first]) + PlayCommands(game, first, passes));
        const auto lines = AnswerLines(AnswerAll(&session, "sorvelt-analyze\n"));
        const size_t plies = game.moves.size() - first;
        ASSERT_EQ(lines.size(), plies + 1) << passes;
        for (size_t i = 0; i < lines.size(); ++i) {
            const size_t made = plies - i;
            ASSERT_EQ(lines[i].size(), 2u);
            EXPECT_EQ(lines[i][0], std::to_string(made)) << passes;
            EXPECT_EQ(lines[i][1], Hundredths(Solved(positions[first + made].board)))
                << "after " << made << (passes ? " with" : " without") << " the passes";
        }
        // Passes once the game is over change nothing.
        const std::string again = AnswerAll(&session, "sorvelt-analyze\n");
        EXPECT_EQ(AnswerAll(&session, "play b pass\nplay w pass\nsorvelt-analyze\n"),
                  "= \n\n= \n\n" + again);
    }
}

// A whole game from the start: selective lines, then the wipe-out's own
// count.
TEST(GtpCoach, AnAnalysisOfAWholeGameHasALineForEveryPosition) {
    const GameRecord game = Transcript(kWipeOut);
    GtpSession session;
    ASSERT_TRUE(session.IsReady());
    AnswerAll(&session, PlayCommands(game, 0, true));
    const auto lines = AnswerLines(AnswerAll(&session, "sorvelt-analyze\n"));
    ASSERT_EQ(lines.size(), game.moves.size() + 1);
    const PositionLine end = RecordPositions(game).back();
    EXPECT_EQ(lines[0][1], Hundredths(FinalScore(end.board)));
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 2u);
        EXPECT_EQ(lines[i][0], std::to_string(game.moves.size() - i));
        double value = 0;
        ASSERT_EQ(std::sscanf(lines[i][1].c_str(), "%lf", &value), 1) << lines[i][1];
        EXPECT_EQ(lines[i][1].size() - lines[i][1].find('.'), 3u) << lines[i][1];
        EXPECT_LE(value, 64);
        EXPECT_GE(value, -64);
    }
}

// Black twice while white had a move is no game a record can hold; once
// undone, the game is one again.
TEST(GtpCoach, AnAnalysisRefusesAMoveOutOfTurnUntilItIsUndone) {
    GtpSession session;
    ASSERT_TRUE(session.IsReady());
    EXPECT_EQ(AnswerAll(&session, "play b d3\nplay b f5\nsorvelt-analyze\n"),
              "= \n\n= \n\n? a move out of turn\n\n");
    EXPECT_EQ(AnswerAll(&session, "undo\n"), "= \n\n");
    const auto lines = AnswerLines(AnswerAll(&session, "sorvelt-analyze\n"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][0], "1");
    EXPECT_EQ(lines[1][0], "0");
}

}  // namespace
