/*
 * Turns a seed into the positions of a self-play game and a position into a training label, exact
 * or searched, both labels in the same unit.
 */
#include "tools/train/training_positions.h"

#include <random>

#include "ai/search/endgame_solver.h"
#include "ai/search/evaluation.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "tools/common/self_play_game.h"

void PlayTrainingGame(uint64_t seed, int depth, const PatternWeights* weights,
                      TranspositionTable* table, std::vector<Bitboard>* positions) {
    std::mt19937_64 rng(seed);
    // 4 to 20 random plies; the table cleared once, before the game.
    const SelfPlayRules rules{4, 20, depth, false};
    // The lambda holds the generator by reference, so each draw moves on the one sequence that the
    // seed started.
    const SelfPlayGame game = PlaySelfPlayGame(
        rules, [&rng] { return rng(); }, weights, table);
    for (const PlayedPosition& p : game.positions) {
        positions->push_back(p.board);
    }
}

int ExactLabel(const Bitboard& b, TranspositionTable* table, bool clear) {
    if (clear) {
        table->Clear();
    }
    EndgameSolver solver(table, Evaluator(BuiltinPatternWeights()));
    // The solver counts whole discs; the factor brings its score to SearchLabel's scale.
    return solver.Solve(b).score * kDiscValue;
}

int SearchLabel(const Bitboard& b, int depth, const PatternWeights& weights,
                TranspositionTable* table) {
    // Unlike an exact score, a value of limited depth can change with entries left by earlier
    // searches.
    table->Clear();
    MidgameSearch search(table, Evaluator(&weights));
    // A finished game's label is its disc difference, without the bonus.
    return WithoutWinBonus(search.Run(b, depth, SearchClock()).score);
}
