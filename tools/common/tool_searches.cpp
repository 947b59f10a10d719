/*
 * Builds the searches and solvers that the tools use, so that each kind is put together in one
 * place. The midgame ones get the hand-set weights beside the pattern weights, the endgame ones
 * the pattern weights alone.
 */
#include "tools/common/tool_searches.h"

#include "ai/search/evaluation.h"

MidgameSearch MakeMidgameSearch(TranspositionTable* table, const PatternWeights* patterns) {
    return MidgameSearch(table, kEvaluationWeights, patterns);
}

EndgameSolver MakeEndgameSolver(TranspositionTable* table, const SearchClock* clock,
                                const PatternWeights* patterns) {
    return EndgameSolver(table, clock, patterns);
}

SearchTeam MakeSearchTeam(ThreadPool* pool, TranspositionTable* table,
                          const PatternWeights* patterns) {
    return SearchTeam(pool, table, kEvaluationWeights, patterns);
}

SolverTeam MakeSolverTeam(ThreadPool* pool, const PatternWeights* patterns) {
    return SolverTeam(pool, patterns);
}
