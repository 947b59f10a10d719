// Positions with more moves than a list of 32 holds, built by hand: 33, the
// most a real game reaches, and more, which only a position from a file or
// a fuzzer has. Every search must order all of them and answer a legal one.
#include <gtest/gtest.h>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search_ai.h"
#include "tests/ai/search/random_position.h"
#include "tests/support/board_text.h"

namespace {

struct ManyMoves {
    const char* what;
    const char* rows[8];
    int moves;  // black's
};

const ManyMoves kManyMoves[] = {
    {"33 moves",
     {".....ox.", ".o..o.o.", "xoo.oxo.", ".oxx.xo.", ".x.o....", "xox.ox..", ".oxxoo.o",
      "....x..x"},
     33},
    {"35 moves",
     {"..xx....", ".oxo..oo", ".xx...ox", ".x....ox", ".oxo..x.", ".oxxxxo.", "..o.oxo.",
      "........"},
     35},
};

bool Legal(Board* board, int square) {
    const Position pos{square % 8, square / 8};
    return square >= 0 && square < 64 && board->CanPlace(&pos, BLACK);
}

TEST(ManyMoves, TheSolverOrdersThemAllAndAnswersALegalSquare) {
    for (const ManyMoves& m : kManyMoves) {
        Board board;
        SetBoard(&board, m.rows);
        const Bitboard b = ToBitboard(board, BLACK);
        ASSERT_EQ(PopCount(LegalMoves(b.player, b.opponent)), m.moves) << m.what;
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(12));
        EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
        // Far too many empty squares to finish: the budget stops it.
        solver.LimitNodes(50000);
        const SolveResult result = solver.Solve(b);
        EXPECT_FALSE(result.complete) << m.what;
        EXPECT_TRUE(Legal(&board, result.move)) << m.what << ": " << result.move;
        EXPECT_GE(result.score, -64) << m.what;
        EXPECT_LE(result.score, 64) << m.what;
    }
}

TEST(ManyMoves, TheMidgameSearchAndThePlayerAnswerALegalSquare) {
    for (const ManyMoves& m : kManyMoves) {
        Board board;
        SetBoard(&board, m.rows);
        TranspositionTable table;
        ASSERT_TRUE(table.Allocate(12));
        MidgameSearch search(&table);
        const SearchResult searched = search.Run(ToBitboard(board, BLACK), 3, SearchClock());
        EXPECT_EQ(searched.depth, 3) << m.what;
        EXPECT_TRUE(Legal(&board, searched.move)) << m.what << ": " << searched.move;
        // The player as in a game, and once told to solve every position
        // exactly: its solver runs out of time and it falls back.
        for (int exactEmpties : {kExactSolveEmpties, 60}) {
            SearchSettings settings;
            settings.budgetMicros = 20000;
            settings.exactEmpties = exactEmpties;
            settings.midgameTableBits = 8;
            settings.endgameTableBits = 8;
            SearchAI ai(settings);
            ai.board = &board;
            ai.disc = BLACK;
            Position pos{-1, -1};
            bool isPass = false;
            ai.GetMove(&pos, &isPass);
            EXPECT_FALSE(isPass) << m.what;
            EXPECT_TRUE(board.CanPlace(&pos, BLACK)) << m.what << ": " << SquareName(pos);
        }
    }
}

}  // namespace
