/*
 * Searches the rest of the game to its end by fail-hard negamax. PlainSolve starts with the window
 * from -64 to 64, and Negamax swaps and negates the window at each move or pass, since a child is
 * scored from the other side. Scores come from finished games alone, and the caller's node counter
 * is shared by the whole recursion.
 */
#include "tools/solve/plain_solver.h"

namespace {

// Above this many empty squares the moves are tried fewest replies first;
// below it, in board order.
constexpr int kOrderedEmpties = 7;

int Negamax(const Bitboard& b, int alpha, int beta, bool passed, uint64_t* nodes) {
    ++*nodes;
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        if (passed) {
            const int score = FinalScore(b);
            return score < alpha ? alpha : score > beta ? beta : score;
        }
        // The flag makes a second pass in a row end the game; any move in between resets it to
        // false.
        return -Negamax(Passed(b), -beta, -alpha, true, nodes);
    }
    int squares[kMaxMoves];
    int replies[kMaxMoves];
    int count = 0;
    const bool ordered = PopCount(Empties(b)) > kOrderedEmpties;
    for (uint64_t left = moves; left != 0; left &= left - 1) {
        const int square = FirstSquare(left);
        int r = 0;
        if (ordered) {
            const Bitboard child = Play(b, square, Flips(square, b.player, b.opponent));
            r = PopCount(LegalMoves(child.player, child.opponent));
        }
        // A stable insertion sort: when unordered, every r is 0, nothing shifts and board order
        // stays.
        int i = count++;
        while (i > 0 && replies[i - 1] > r) {
            squares[i] = squares[i - 1];
            replies[i] = replies[i - 1];
            --i;
        }
        squares[i] = square;
        replies[i] = r;
    }
    for (int i = 0; i < count; ++i) {
        const uint64_t flips = Flips(squares[i], b.player, b.opponent);
        const int v = -Negamax(Play(b, squares[i], flips), -beta, -alpha, false, nodes);
        if (v >= beta) {
            return beta;
        }
        if (v > alpha) {
            alpha = v;
        }
    }
    return alpha;
}

}  // namespace

// Adds to *nodes without resetting it, so the caller sets it to 0 first.
int PlainSolve(const Bitboard& b, uint64_t* nodes) {
    return Negamax(b, -64, 64, false, nodes);
}
