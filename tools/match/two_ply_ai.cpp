/*
 * Chooses a move by a shallow search while many squares are empty, and by an exact solve near the
 * end. Search is a plain negamax: every value is seen from the side to move and negated on the way
 * up, with PlainValue judging the leaves. GetMove settles passes first, since Search names no move
 * for them.
 */
#include "tools/match/two_ply_ai.h"

#include "ai/search/bitboard.h"
#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "ai/search_ai.h"
#include "tools/common/tool_searches.h"

namespace {

constexpr int kExactEmpties = 14;

constexpr int kSquareValue[64] = {
    100, -20, 10, 5,  5,  10, -20, 100,  //
    -20, -50, -2, -2, -2, -2, -50, -20,  //
    10,  -2,  -1, -1, -1, -1, -2,  10,   //
    5,   -2,  -1, -1, -1, -1, -2,  5,    //
    5,   -2,  -1, -1, -1, -1, -2,  5,    //
    10,  -2,  -1, -1, -1, -1, -2,  10,   //
    -20, -50, -2, -2, -2, -2, -50, -20,  //
    100, -20, 10, 5,  5,  10, -20, 100,
};

// Clearing the lowest set bit in each round visits every disc once; an empty set gives 0.
int Value(uint64_t discs) {
    int v = 0;
    for (; discs != 0; discs &= discs - 1) {
        v += kSquareValue[FirstSquare(discs)];
    }
    return v;
}

// Its own plain weighing, not the search player's.
int PlainValue(const Bitboard& b) {
    // Counts the moves each side would have if it were its turn. With 7 against 4 the difference
    // is 3, which adds 24 to the square values.
    const int mobility =
        PopCount(LegalMoves(b.player, b.opponent)) - PopCount(LegalMoves(b.opponent, b.player));
    return Value(b.player) - Value(b.opponent) + 8 * mobility;
}

// The best the side to move can reach within `depth` plies.
int Search(const Bitboard& b, int depth, int* bestMove) {
    uint64_t moves = LegalMoves(b.player, b.opponent);
    if (depth == 0) {
        return PlainValue(b);
    }
    // A pass uses up a ply. When neither side can move the game is over, and the factor of 1000
    // makes the result weigh heavily against square values.
    if (moves == 0) {
        if (LegalMoves(b.opponent, b.player) == 0) {
            return 1000 * FinalScore(b);
        }
        return -Search(Passed(b), depth - 1, nullptr);
    }
    // Low enough for any move to beat, yet it can be negated without overflow.
    int best = -(1 << 30);
    for (; moves != 0; moves &= moves - 1) {
        const int square = FirstSquare(moves);
        const int v =
            -Search(Play(b, square, Flips(square, b.player, b.opponent)), depth - 1, nullptr);
        // Strictly greater, so the first of equal moves is kept.
        if (v > best) {
            best = v;
            if (bestMove != nullptr) {
                *bestMove = square;
            }
        }
    }
    return best;
}

}  // namespace

void TwoPlyAI::GetMove(Position* position, bool* isPass) {
    if (position == nullptr || isPass == nullptr || board == nullptr || !IsColour(disc)) {
        return;
    }
    Bitboard b;
    if (!ReadBitboard(board, disc, &b)) {
        return;
    }
    if (LegalMoves(b.player, b.opponent) == 0) {
        *isPass = true;
        return;
    }
    int move = kPass;
    if (PopCount(Empties(b)) <= kExactEmpties) {
        // The table is allocated at the first ending and then reused; if that fails, no move is
        // written.
        if (!table_.IsAllocated() && !table_.Allocate(16)) {
            return;
        }
        table_.Clear();
        EndgameSolver solver = MakeEndgameSolver(&table_, nullptr, BuiltinPatternWeights());
        move = solver.Solve(b).move;
    } else {
        Search(b, 2, &move);
    }
    *position = SquarePosition(move);
}
