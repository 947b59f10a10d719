/*
 * Gathers the raw data for a fit: boards taken from self-play, and for each board the results of
 * several independent searches. PlayProbCutGame appends to the caller's list, and Measure fills
 * one Measured for one board. Both work in tables that the caller lends, and Measure clears a
 * table before each search that uses it, so that no value depends on what was searched earlier.
 */
#include "tools/probcut/probcut_measure.h"

#include <random>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/search_clock.h"
#include "tools/common/self_play_game.h"

namespace {

// 4 to 12 random plies, then searches 3 plies deep, each on a cleared table.
constexpr SelfPlayRules kPlayRules{4, 12, 3, true};

}  // namespace

void PlayProbCutGame(uint32_t seed, const PatternWeights* weights, TranspositionTable* table,
                     std::vector<Bitboard>* positions) {
    std::mt19937 rng(seed);
    const SelfPlayGame game = PlaySelfPlayGame(
        kPlayRules, [&rng] { return static_cast<uint64_t>(rng()); }, weights, table);
    for (const PlayedPosition& p : game.positions) {
        // The seed's parity picks the plies: seed 7 keeps the odd ones, seed 8 the even ones.
        if (p.ply >= game.randomPlies && p.ply % 2 == static_cast<int>(seed % 2)) {
            positions->push_back(p.board);
        }
    }
}

void Measure(const Bitboard& b, int depth, int endEmpties, const PatternWeights* weights,
             TranspositionTable* table, TranspositionTable* endTable, Measured* m) {
    m->empties = PopCount(Empties(b));
    // At least one square stays empty at the horizon: 8 empties with depth 10 give 7. With one
    // empty square or none, the loop below does not run.
    m->deepest = depth < m->empties - 1 ? depth : m->empties - 1;
    for (int d = 1; d <= m->deepest; ++d) {
        table->Clear();
        MidgameSearch search(table, Evaluator(weights));
        const SearchResult r = search.Run(b, d, SearchClock());
        m->value[d] = r.score;
        m->move = r.move;
    }
    for (int i = 0; i < kClearCases; ++i) {
        table->Clear();
        MidgameSearch search(table, Evaluator(weights));
        int move = kPass;
        // Case 6 is depth 6 (6 / 4 = 1) with margin 800 (6 % 4 = 2).
        const bool clear = search.ClearlyBest(b, kClearDepths[i / 4], kClearMargins[i % 4], &move);
        m->clearMove[i] = clear ? move : kPass;
    }
    if (m->empties >= kProbCutEndMinEmpties && m->empties <= endEmpties) {
        endTable->Clear();
        EndgameSolver solver(endTable, Evaluator(weights));
        m->exact = solver.Solve(b).score;
        m->solved = true;
        table->Clear();
        MidgameSearch search(table, Evaluator(weights));
        m->endShallow =
            WithoutWinBonus(search.Run(b, ProbCutEndShallowDepth(m->empties), SearchClock()).score);
    }
}
