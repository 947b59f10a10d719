/*
 * Values one position in one of three ways: by counting a finished game, by solving it when few
 * squares are empty, or else by a midgame search to a fixed depth. The first two mark the entry
 * exact.
 */
#include "tools/book/book_leaf.h"

#include <algorithm>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/score_scale.h"
#include "ai/search_ai.h"

BookEntry ValueLeaf(const Bitboard& key, const LeafRules& rules, TranspositionTable* table) {
    BookEntry e;
    e.board = key;
    const int empties = PopCount(Empties(key));
    const Bitboard passed = Passed(key);
    const Evaluator evaluator(BuiltinPatternWeights());
    table->Clear();
    // Tested before the empties, since a game can end with many squares empty when neither side
    // can move; such a board needs no search.
    if (LegalMoves(key.player, key.opponent) == 0 &&
        LegalMoves(passed.player, passed.opponent) == 0) {
        e.value = static_cast<int16_t>(FinalScore(key) * kDiscValue);
        e.depth = 0;
        e.flags = kBookExact;
    } else if (empties <= rules.exactEmpties) {
        EndgameSolver solver(table, evaluator);
        e.value = static_cast<int16_t>(solver.Solve(key).score * kDiscValue);
        e.depth = static_cast<uint8_t>(empties);
        e.flags = kBookExact;
    } else {
        MidgameSearch search(table, evaluator);
        search.SetSelective(kStrongestSelective);
        const int score = WithoutWinBonus(search.Run(key, rules.depth, SearchClock()).score);
        // The clamp holds the score within the evaluation's limits before it is narrowed to 16
        // bits.
        e.value = static_cast<int16_t>(std::clamp(score, -kEvaluationLimit, kEvaluationLimit));
        // The depth is stored in 8 bits, so anything above 255 would wrap.
        e.depth = static_cast<uint8_t>(std::min(rules.depth, 255));
    }
    return e;
}
