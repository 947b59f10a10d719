#ifndef SORVELT_TOOLS_COMMON_TOOL_SEARCHES_H
#define SORVELT_TOOLS_COMMON_TOOL_SEARCHES_H

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

// Every search a tool runs is made here, so that how a search is given its
// evaluation changes in this one place. Each evaluates by the learnt weights
// given, or by the hand-set ones where they are null.

MidgameSearch MakeMidgameSearch(TranspositionTable* table, const PatternWeights* patterns);

EndgameSolver MakeEndgameSolver(TranspositionTable* table, const SearchClock* clock,
                                const PatternWeights* patterns);

SearchTeam MakeSearchTeam(ThreadPool* pool, TranspositionTable* table,
                          const PatternWeights* patterns);

SolverTeam MakeSolverTeam(ThreadPool* pool, const PatternWeights* patterns);

#endif
