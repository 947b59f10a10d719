#include "coach/search_tools.h"

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/processors.h"
#include "ai/search/solver_team.h"

namespace {

// 2^bits buckets of 96 bytes: some 25 MB for the selective searches and
// 100 MB for the solves, which keep much more of their work from one
// position to the one before it.
constexpr int kMidgameTableBits = 18;
constexpr int kEndgameTableBits = 20;

}  // namespace

bool SearchTools::Prepare(int threads) {
    if (threads <= 0) {
        threads = ProcessorsAllowed();
    }
    pool_.Start((threads > 0 ? threads : 1) - 1);
    // The learnt weights are unpacked before the first search's clock starts.
    BuiltinPatternWeights();
    return (midgame_.IsAllocated() || midgame_.Allocate(kMidgameTableBits)) &&
           (endgame_.IsAllocated() || endgame_.Allocate(kEndgameTableBits));
}

bool SolveExactly(SearchTools* tools, const Bitboard& b, const SearchClock& clock, int* value,
                  uint64_t* nodes) {
    if (LegalMoves(b.player, b.opponent) == 0) {
        const Bitboard other = Passed(b);
        if (LegalMoves(other.player, other.opponent) == 0) {
            *value = FinalScore(b);
            return true;
        }
        int passed = 0;
        const bool complete = SolveExactly(tools, other, clock, &passed, nodes);
        *value = -passed;
        return complete;
    }
    SolverTeam solver(tools->Pool(), tools->Endgame(), Evaluator(BuiltinPatternWeights()));
    const SolveResult solved = solver.Solve(b, clock);
    *nodes += solver.Nodes();
    *value = solved.score;
    return solved.complete;
}
