#include "tools/train/training_positions.h"

#include <random>

#include "ai/search/evaluation.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "tools/common/self_play_game.h"
#include "tools/common/tool_searches.h"

void PlayTrainingGame(uint64_t seed, int depth, const PatternWeights* weights,
                      TranspositionTable* table, std::vector<Bitboard>* positions) {
    std::mt19937_64 rng(seed);
    // 4 to 20 random plies; the table cleared once, before the game.
    const SelfPlayRules rules{4, 20, depth, false};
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
    EndgameSolver solver = MakeEndgameSolver(table, nullptr, BuiltinPatternWeights());
    return solver.Solve(b).score * kDiscValue;
}

int SearchLabel(const Bitboard& b, int depth, const PatternWeights& weights,
                TranspositionTable* table) {
    table->Clear();
    MidgameSearch search = MakeMidgameSearch(table, &weights);
    int score = search.Run(b, depth, SearchClock()).score;
    // A finished game scores its difference plus a bonus for the winner.
    if (score > 64 * kDiscValue) {
        score -= kWinScore;
    } else if (score < -64 * kDiscValue) {
        score += kWinScore;
    }
    return score;
}
