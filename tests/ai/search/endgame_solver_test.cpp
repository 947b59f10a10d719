#include "ai/search/endgame_solver.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/search/pattern_weights.h"
#include "ai/search/thread_table.h"
#include "ai/search/transposition_table.h"
#include "ai/search_ai.h"
#include "engine/move_record.h"
#include "tests/ai/search/random_position.h"
#include "tests/support/board_text.h"

namespace {

// Plain alpha-beta on the engine's own board and rules: the final disc
// difference for `toMove`, nothing shared with the solver.
int Minimax(Board* board, Disc toMove, int alpha, int beta, bool passed) {
    uint32_t count = 0;
    Position* moves = nullptr;
    board->ListLegalMoves(toMove, &count, &moves);
    if (count == 0) {
        delete[] moves;
        if (passed) {
            int32_t black = 0;
            int32_t white = 0;
            board->CountDiscs(&black, &white);
            return toMove == BLACK ? black - white : white - black;
        }
        return -Minimax(board, Opponent(toMove), -beta, -alpha, true);
    }
    int best = -65;
    for (uint32_t i = 0; i < count && best < beta; ++i) {
        MoveRecord* record = board->ApplyMove(&moves[i], toMove);
        const int v =
            -Minimax(board, Opponent(toMove), -beta, -(best > alpha ? best : alpha), false);
        board->RevertMove(record);
        delete record;
        best = v > best ? v : best;
    }
    delete[] moves;
    return best;
}

SolveResult SolveOn(const Board& board, Disc toMove) {
    TranspositionTable table;
    EXPECT_TRUE(table.Allocate(12));
    EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
    return solver.Solve(ToBitboard(board, toMove));
}

struct HandBuilt {
    const char* what;
    const char* rows[8];
    Disc toMove;
    const char* move;
    int score;
};

// Each has exactly one winning move; the others lose.
const HandBuilt kHandBuilt[] = {
    {"the corner a1 wins by 10; h2 and g2 lose by 6 and 4",
     {".oxxxxx.", "oooxox..", "ooxoxxoo", "ooooxoxx", "ooooxoxx", "oxoxooxx", "ooxoxoxx",
      "oxxxxxxx"},
     BLACK,
     "a1",
     10},
    {"f1, alone in its quarter, keeps the last move there and wins by 14; g8 and h6 share "
     "theirs and lose",
     {"oxxxx.xx", "ooooxoxx", "ooooxxox", "ooxxxooo", "oxoxoooo", "xxxoooo.", ".xoxoooo",
      "xxxxxo.o"},
     BLACK,
     "f1",
     14},
    {"c6 leaves black without a move, and white plays on to win by 6; a1 and a3 lose",
     {".xxxxxxx", "oxxoooxx", ".xoxoxox", "xxxxxoxx", "xxoxoxxx", "xx.xxoxx", "xxxxxxox",
      "oooooooo"},
     WHITE,
     "c6",
     6},
};

TEST(EndgameSolver, FindsTheOneWinningMove) {
    for (const HandBuilt& h : kHandBuilt) {
        Board board;
        SetBoard(&board, h.rows);
        const SolveResult result = SolveOn(board, h.toMove);
        EXPECT_TRUE(result.complete) << h.what;
        EXPECT_EQ(SquareName(result.move), h.move) << h.what;
        EXPECT_EQ(result.score, h.score) << h.what;
        EXPECT_EQ(Minimax(&board, h.toMove, -64, 64, false), h.score) << h.what;
    }
}

TEST(EndgameSolver, ScoresTheEndAsTheGameCountsIt) {
    Board board;
    // Black takes b1 with c1 and white is wiped out, with 61 squares empty
    // that count for nobody.
    const char* const rows[8] = {"xo......", "........", "........", "........",
                                 "........", "........", "........", "........"};
    SetBoard(&board, rows);
    SolveResult result = SolveOn(board, BLACK);
    EXPECT_EQ(SquareName(result.move), "c1");
    EXPECT_EQ(result.score, 3);
    // White has nothing to play: a pass, then black's c1.
    result = SolveOn(board, WHITE);
    EXPECT_EQ(result.move, kPass);
    EXPECT_EQ(result.score, -3);
}

// Random positions, small enough for the plain search in the test, with the
// moves ordered by the learnt evaluation and by the hand-set one.
TEST(EndgameSolver, AgreesWithPlainMinimax) {
    for (const PatternWeights* patterns :
         {BuiltinPatternWeights(), static_cast<const PatternWeights*>(nullptr)}) {
        std::mt19937 rng(77);
        const struct {
            int empties;
            int positions;
        } plan[] = {{1, 10}, {2, 10}, {3, 10}, {5, 12}, {7, 12}, {9, 8}, {11, 3}, {14, 1}};
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(14));
        for (const auto& step : plan) {
            for (int done = 0; done < step.positions;) {
                Board board;
                Disc toMove = EMPTY;
                if (!PlayRandomly(&rng, step.empties, &board, &toMove)) {
                    continue;
                }
                ++done;
                const int expected = Minimax(&board, toMove, -64, 64, false);
                const Bitboard b = ToBitboard(board, toMove);
                table.Clear();
                EndgameSolver solver(&table, Evaluator(patterns));
                const SolveResult result = solver.Solve(b);
                ASSERT_EQ(result.score, expected) << BoardText(&board);
                // The move must reach that score.
                const Position pos = SquarePosition(result.move);
                MoveRecord* record = board.ApplyMove(&pos, toMove);
                ASSERT_NE(record, nullptr) << SquareName(result.move);
                EXPECT_EQ(-Minimax(&board, Opponent(toMove), -64, 64, false), expected);
                delete record;
                // Narrow windows bound the score from the right side.
                EndgameSolver again(nullptr, Evaluator(patterns));
                EXPECT_EQ(again.Score(b, expected - 1, expected + 1), expected);
                EXPECT_GE(again.Score(b, expected - 3, expected - 1), expected - 1);
                EXPECT_LE(again.Score(b, expected + 1, expected + 3), expected + 1);
            }
        }
    }
}

// The vector kernel of the moves and flips is the portable one, node for node.
TEST(EndgameSolver, BothKernelsSolveNodeForNode) {
    BitboardKernels vector{};
    if (!VectorKernels(&vector)) {
        GTEST_SKIP() << "no vector instructions on this processor";
    }
    const BitboardKernels chosen = gKernels;
    std::mt19937 rng(5);
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(14));
    for (int empties : {8, 12, 16}) {
        const Bitboard b = RandomBitboard(&rng, empties);
        SolveResult results[2];
        uint64_t nodes[2] = {};
        for (int kernel = 0; kernel < 2; ++kernel) {
            UseKernels(kernel == 0 ? PortableKernels() : vector);
            table.Clear();
            EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
            results[kernel] = solver.Solve(b);
            nodes[kernel] = solver.Nodes();
        }
        UseKernels(chosen);
        EXPECT_EQ(results[0].score, results[1].score) << empties;
        EXPECT_EQ(results[0].move, results[1].move) << empties;
        EXPECT_EQ(nodes[0], nodes[1]) << empties;
    }
}

// The positions near the end go into the thread's own table, the others
// into the shared one, and each is looked up where it was stored: followed
// down the best line by the moves the entries keep, every position is in
// its own table and not in the other.
TEST(EndgameSolver, KeepsThePositionsNearTheEndInTheThreadsOwnTable) {
    std::mt19937 rng(11);
    for (int run = 0; run < 3; ++run) {
        const Bitboard root = RandomBitboard(&rng, kThreadTableEmpties + 2);
        TranspositionTable shared;
        ASSERT_TRUE(shared.Allocate(16));
        EndgameSolver solver(&shared, Evaluator(BuiltinPatternWeights()));
        const SolveResult result = solver.Solve(root);
        ASSERT_TRUE(result.complete);
        ASSERT_NE(result.move, kPass);
        TranspositionTable* own = ThreadTable();
        ASSERT_NE(own, nullptr);
        Bitboard b = Play(root, result.move, Flips(result.move, root.player, root.opponent));
        for (int empties = kThreadTableEmpties + 1; empties >= kThreadTableEmpties - 2; --empties) {
            if (LegalMoves(b.player, b.opponent) == 0) {
                b = Passed(b);
            }
            const bool nearEnd = empties < kThreadTableEmpties;
            TTEntry entry;
            EXPECT_FALSE((nearEnd ? &shared : own)->Find(b, &entry)) << run << ", " << empties;
            ASSERT_TRUE((nearEnd ? own : &shared)->Find(b, &entry)) << run << ", " << empties;
            if (entry.move == kPass || LegalMoves(b.player, b.opponent) == 0) {
                break;  // the game ended
            }
            b = Play(b, entry.move, Flips(entry.move, b.player, b.opponent));
        }
    }
}

TEST(EndgameSolver, StopsWhenTheClockRunsOut) {
    std::mt19937 rng(3);
    const Bitboard b = RandomBitboard(&rng, 24);
    const SearchClock spent(1);  // a microsecond, gone before the first look
    EndgameSolver solver(nullptr, Evaluator());
    const SolveResult result = solver.Solve(b, spent);
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(solver.Aborted());
    EXPECT_LT(solver.Nodes(), 100000u);
}

// A budget of nodes also pays for the shallow searches that order the moves
// and test the cuts: without them, a small budget let a big position run
// thousands of those searches before its first deep node was counted.
TEST(EndgameSolver, TheNodeBudgetCountsTheShallowSearches) {
    std::mt19937 rng(5);
    const Bitboard b = RandomBitboard(&rng, 30);
    constexpr uint64_t kBudget = 2000;
    uint64_t nodes[2] = {0, 0};
    int moves[2] = {kPass, kPass};
    for (int run = 0; run < 2; ++run) {
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(12));
        EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
        solver.LimitNodes(kBudget);
        const SolveResult result = solver.Solve(b);
        EXPECT_FALSE(result.complete);
        EXPECT_TRUE(solver.Aborted());
        // Some of the budget went to the shallow searches, which Nodes()
        // leaves out.
        EXPECT_LT(solver.Nodes(), kBudget);
        nodes[run] = solver.Nodes();
        moves[run] = result.move;
    }
    // It ends at the same place on every run.
    EXPECT_EQ(nodes[0], nodes[1]);
    EXPECT_EQ(moves[0], moves[1]);
}

}  // namespace
