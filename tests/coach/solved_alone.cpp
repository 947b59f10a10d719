/*
 * Handles passes before any solver is built: a single pass negates the other side's value, two in
 * a row give the final score.
 */
#include "tests/coach/solved_alone.h"

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"

int SolvedAlone(const Bitboard& b) {
    if (LegalMoves(b.player, b.opponent) == 0) {
        const Bitboard other = Passed(b);
        return LegalMoves(other.player, other.opponent) == 0 ? FinalScore(b) : -SolvedAlone(other);
    }
    EndgameSolver solver(nullptr, Evaluator(BuiltinPatternWeights()));
    return solver.Solve(b).score;
}
