#include "ai/search/shallow_search.h"

#include "ai/search/move_picker.h"

namespace {

// A leaf: a finished game scores as one.
int Leaf(const Bitboard& b, const Evaluator& evaluate) {
    if (LegalMoves(b.player, b.opponent) == 0 && LegalMoves(b.opponent, b.player) == 0) {
        return FinishedScore(FinalScore(b));
    }
    return evaluate(b);
}

// Takes a child's value; true when it cuts the node off.
bool Cuts(int v, int* best, int* alpha, int beta) {
    if (v > *best) {
        *best = v;
        if (v > *alpha) {
            *alpha = v;
            return v >= beta;
        }
    }
    return false;
}

}  // namespace

int ShallowSearch(const Bitboard& b, int depth, int alpha, int beta, const Evaluator& evaluate,
                  uint64_t* nodes) {
    ++*nodes;
    if (depth == 0) {
        return Leaf(b, evaluate);
    }
    uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        // A finished game scores as one, whatever its position would look
        // like to the evaluation.
        if (LegalMoves(b.opponent, b.player) == 0) {
            return FinishedScore(FinalScore(b));
        }
        return -ShallowSearch(Passed(b), depth - 1, -beta, -alpha, evaluate, nodes);
    }
    int best = -kShallowInfinity;
    if (depth == 1) {
        for (; moves != 0; moves &= moves - 1) {
            const int square = FirstSquare(moves);
            const uint64_t flips = Flips(square, b.player, b.opponent);
            if (Cuts(-Leaf(Play(b, square, flips), evaluate), &best, &alpha, beta)) {
                break;
            }
        }
        return best;
    }
    // Above the last ply the replies that leave the opponent fewest moves go
    // first: they tend to be best, and the window then cuts more leaves. The
    // value is the same in any order.
    MovePicker picker(b, moves, kPass);
    picker.Order([&b](int square, uint64_t flips) {
        const Bitboard child = Play(b, square, flips);
        return -PopCount(LegalMoves(child.player, child.opponent));
    });
    int index = 0;
    Bitboard child;
    while (picker.Next(&index, &child)) {
        if (Cuts(-ShallowSearch(child, depth - 1, -beta, -alpha, evaluate, nodes), &best, &alpha,
                 beta)) {
            break;
        }
    }
    return best;
}
