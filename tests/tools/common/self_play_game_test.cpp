/*
 * Replays self-play games by the rules of the board to check them from outside. MovePlayed
 * recovers each move from the recorded boards by trying the legal squares and comparing the result
 * with the next position, and ExpectLegal does this for a whole game. On top of that, one test
 * compares games of equal and different seeds, with and without a shared table, and the other
 * fixes the random draws to predict the opening.
 */
#include "tools/common/self_play_game.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

bool SameBoard(const Bitboard& a, const Bitboard& b) {
    return a.player == b.player && a.opponent == b.opponent;
}

// The position after `square`, and after the pass that follows when the
// other side then has no move.
struct Reached {
    Bitboard board;
    bool passed;
    bool over;
};

Reached After(const Bitboard& b, int square) {
    Reached r{Play(b, square, Flips(square, b.player, b.opponent)), false, false};
    // The board is already seen from the other side, so this asks whether that side must pass;
    // only if the mover cannot move either is the game over.
    if (LegalMoves(r.board.player, r.board.opponent) == 0) {
        r.over = LegalMoves(r.board.opponent, r.board.player) == 0;
        r.passed = !r.over;
        r.board = r.over ? r.board : Passed(r.board);
    }
    return r;
}

// The square played from position k of the game, -1 when no legal move
// leads to the next one (or, from the last, to the end of the game).
int MovePlayed(const SelfPlayGame& game, size_t k) {
    const PlayedPosition& from = game.positions[k];
    const bool last = k + 1 == game.positions.size();
    for (uint64_t moves = LegalMoves(from.board.player, from.board.opponent); moves != 0;
         moves &= moves - 1) {
        const int square = FirstSquare(moves);
        const Reached r = After(from.board, square);
        // A pass takes a ply but has no position of its own, so the next ply is then 2 higher. Two
        // squares cannot give the same board, since each leaves the other empty, so a match
        // settles the move; from the last position, any move that ends the game will do.
        if (last ? r.over
                 : !r.over && SameBoard(r.board, game.positions[k + 1].board) &&
                       game.positions[k + 1].ply == from.ply + (r.passed ? 2 : 1)) {
            return square;
        }
    }
    return -1;
}

void ExpectLegal(const SelfPlayGame& game) {
    ASSERT_FALSE(game.positions.empty());
    EXPECT_TRUE(SameBoard(game.positions[0].board, Bitboard{Bit(35) | Bit(28), Bit(27) | Bit(36)}));
    EXPECT_EQ(game.positions[0].ply, 0);
    for (size_t k = 0; k < game.positions.size(); ++k) {
        ASSERT_NE(MovePlayed(game, k), -1) << "position " << k << " of " << game.positions.size();
    }
}

SelfPlayGame SeededGame(const SelfPlayRules& rules, uint64_t seed, TranspositionTable* table) {
    std::mt19937_64 rng(seed);
    return PlaySelfPlayGame(
        rules, [&rng] { return rng(); }, nullptr, table);
}

TEST(SelfPlayGame, IsLegalToTheEndAndTheSameForTheSameSeed) {
    TranspositionTable table;
    ASSERT_TRUE(table.Allocate(10));
    for (bool clearEveryMove : {false, true}) {
        for (TranspositionTable* t : {static_cast<TranspositionTable*>(nullptr), &table}) {
            const SelfPlayRules rules{4, 12, 2, clearEveryMove};
            std::set<std::vector<uint64_t>> different;
            for (uint64_t seed : {1, 2, 3}) {
                const SelfPlayGame game = SeededGame(rules, seed, t);
                ExpectLegal(game);
                EXPECT_GE(game.randomPlies, 4);
                EXPECT_LE(game.randomPlies, 12);
                // When a table is given, it may still hold entries from earlier games, which must
                // not change the moves.
                const SelfPlayGame again = SeededGame(rules, seed, t);
                ASSERT_EQ(again.positions.size(), game.positions.size());
                std::vector<uint64_t> boards;
                for (size_t k = 0; k < game.positions.size(); ++k) {
                    EXPECT_TRUE(SameBoard(again.positions[k].board, game.positions[k].board));
                    EXPECT_EQ(again.positions[k].ply, game.positions[k].ply);
                    boards.push_back(game.positions[k].board.player);
                }
                different.insert(boards);
            }
            EXPECT_EQ(different.size(), 3u) << "three seeds, three games";
        }
    }
}

TEST(SelfPlayGame, TheDrawsPickTheOpeningsLengthAndItsMoves) {
    // The length is 4 + draw % 9, for the nine lengths from 4 to 12: 22 % 9 = 4 gives 8, and 9
    // wraps back to 4.
    const struct {
        uint64_t draw;
        int randomPlies;  // of 4 to 12
    } table[] = {{0, 4}, {1, 5}, {8, 12}, {9, 4}, {22, 8}};
    for (const auto& row : table) {
        int draws = 0;
        const SelfPlayGame game = PlaySelfPlayGame(
            SelfPlayRules{4, 12, 1, false},
            [&] {
                ++draws;
                return row.draw;
            },
            nullptr, nullptr);
        ExpectLegal(game);
        EXPECT_EQ(game.randomPlies, row.randomPlies) << row.draw;
        // One draw for the length, one for each random move, none after.
        EXPECT_EQ(draws, 1 + row.randomPlies) << row.draw;
        for (int k = 0; k < row.randomPlies; ++k) {
            const Bitboard& b = game.positions[static_cast<size_t>(k)].board;
            uint64_t moves = LegalMoves(b.player, b.opponent);
            // The draw modulo the number of moves picks one, counted from the lowest square: 22
            // with four moves skips 22 % 4 = 2 and takes the third.
            for (uint64_t skip = row.draw % static_cast<uint64_t>(PopCount(moves)); skip > 0;
                 --skip) {
                moves &= moves - 1;
            }
            EXPECT_EQ(MovePlayed(game, static_cast<size_t>(k)), FirstSquare(moves))
                << "draw " << row.draw << ", ply " << k;
        }
    }
}

}  // namespace
