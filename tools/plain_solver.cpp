/*
 * Searches to the end of the game with scores seen from the side to move, so each step down swaps
 * and negates the window and negates the result.
 */
#include "tools/plain_solver.h"

namespace {

int Negamax(const Bitboard& b, int alpha, int beta, bool passed, uint64_t* nodes) {
    ++*nodes;
    uint64_t empty = Empties(b);
    bool moved = false;
    while (empty != 0) {
        const int square = FirstSquare(empty);
        empty &= empty - 1;
        const uint64_t flips = Flips(square, b.player, b.opponent);
        if (flips == 0) {
            continue;
        }
        moved = true;
        const int v = -Negamax(Play(b, square, flips), -beta, -alpha, false, nodes);
        if (v >= beta) {
            return beta;
        }
        if (v > alpha) {
            alpha = v;
        }
    }
    if (moved) {
        return alpha;
    }
    // The opponent has just passed too, so the game is over. The score is clamped to the window,
    // as the other returns are.
    if (passed) {
        const int score = FinalScore(b);
        return score < alpha ? alpha : score > beta ? beta : score;
    }
    return -Negamax(Passed(b), -beta, -alpha, true, nodes);
}

}  // namespace

int PlainSolve(const Bitboard& b, uint64_t* nodes) {
    return Negamax(b, -64, 64, false, nodes);
}
