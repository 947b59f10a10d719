#include "ai/search/endgame_solver.h"

#include "ai/search/last_squares.h"
#include "ai/search/move_picker.h"
#include "ai/search/probcut.h"
#include "ai/search/shallow_search.h"
#include "ai/search/solver_team.h"
#include "ai/search/stability_cut.h"
#include "ai/search/thread_table.h"
#include "ai/search/transposition_cut.h"

namespace {

// From this many empty squares on, positions go into the table (7 rather
// than 8 saves more nodes than the probes cost: docs/performance.md).
constexpr int kTableEmpties = 7;
// From this many on, the children are looked up before any is searched.
constexpr int kEnhancedCutEmpties = 12;
// While many helpers wait, from this many on: the smaller shares cost more
// to hand out, but less than waiting (40 to 49 on 15 threads: 5.4 s against
// 5.8; from 9 or 10, 5.7 s).
constexpr int kDeepSplitEmpties = 11;
// In a selective pass, from this many on, even the first child is shared
// unless the node cut off in an earlier search: the pass's tree is narrow
// and cut early, so that waiting for the first child left most threads
// idle (without that exception, the pass on 15 threads searched a third
// more nodes).
constexpr int kEagerSplitEmpties = 19;

// From the first of these numbers of empty squares on, moves are also sorted
// by a shallow search with the evaluation, one ply deeper from each next
// number on. Its score, in hundredths of a disc, joins the key divided by
// kSortDivisor, beside 16 for each reply the opponent would have. Below 14
// the evaluation costs more time than the nodes it saves
// (docs/performance.md).
constexpr int kSortDepthEmpties[] = {14, 18, 20};
constexpr int kSortDivisor = 16;

// The depth of that search at a node with `empties` empty squares; 0: none.
int SortDepth(int empties) {
    int depth = 0;
    for (int from : kSortDepthEmpties) {
        depth += empties >= from ? 1 : 0;
    }
    return depth;
}

// In a selective pass, ProbCut cuts from this many empty squares on, where a
// shallow search lies this many sigmas of its fitted line beyond the window.
// A second pass at 2 sigmas cost more than it saved on many threads
// (docs/performance.md).
constexpr int kSelectiveMinEmpties = 12;
constexpr double kSelectivitySigmas[] = {1.5};
static_assert(sizeof kSelectivitySigmas / sizeof kSelectivitySigmas[0] ==
                  EndgameSolver::kExactSelectivity,
              "a sigma for each selective pass");

}  // namespace

EndgameSolver::EndgameSolver(TranspositionTable* table, const Evaluator& evaluator)
    : table_(table),
      threadTable_(table != nullptr ? ThreadTable() : nullptr),
      evaluate_(evaluator) {
    // What an earlier solve on this thread left would only take room.
    if (threadTable_ != nullptr) {
        threadTable_->Clear();
    }
}

void EndgameSolver::JoinTeam(SolverTeam* team, int thread) {
    team_ = team;
    thread_ = thread;
    clock_ = team->Clock();
}

TranspositionTable* EndgameSolver::TableFor(int empties) const {
    if (empties < kTableEmpties || table_ == nullptr) {
        return nullptr;
    }
    return empties < kThreadTableEmpties && threadTable_ != nullptr ? threadTable_ : table_;
}

int EndgameSolver::Shallow(const Bitboard& b, int depth, int alpha, int beta) const {
    return ShallowSearch(b, depth, alpha, beta, evaluate_, &shallowNodes_);
}

// Counts the node; when it first stops (the clock, the node limit) the team
// stops too.
bool EndgameSolver::OutOfTime() {
    const bool wasAborted = aborted_;
    if (EnterNode(&nodes_, &aborted_, clock_) ||
        (nodeLimit_ != 0 && nodes_ + shallowNodes_ >= nodeLimit_)) {
        aborted_ = true;
        if (!wasAborted && team_ != nullptr) {
            team_->Abort();
        }
    }
    return Stopped();
}

bool EndgameSolver::TeamStops() const {
    return team_->Stops(split_);
}

int EndgameSolver::Score(const Bitboard& b, int alpha, int beta) {
    const int empties = PopCount(Empties(b));
    if (empties == 0) {
        return FinalScore(b);
    }
    return empties <= kLastSquaresEmpties
               ? SolveLastSquares(b, alpha, beta, empties, OddRegions(Empties(b)), &nodes_)
               : Pvs(b, alpha, beta, empties);
}

void EndgameSolver::Order(const Bitboard& b, int empties, MovePicker* picker) const {
    if (picker->Ordered()) {
        return;
    }
    const uint64_t odd = OddRegions(Empties(b));
    // The children are searched soon after: their entries are fetched while
    // the order is worked out.
    TranspositionTable* const childTable = TableFor(empties - 1);
    const int sortDepth = SortDepth(empties);
    picker->Order([&](int square, uint64_t flips) {
        const Bitboard child = Play(b, square, flips);
        if (childTable != nullptr) {
            childTable->Prefetch(child);
        }
        // Fastest first: the fewer replies, the sooner a cut-off; corners
        // the opponent could take weigh double.
        const uint64_t replies = LegalMoves(child.player, child.opponent);
        int key = -16 * (PopCount(replies) + PopCount(replies & kCorners));
        if (sortDepth > 0) {
            key -= Shallow(child, sortDepth, -kShallowInfinity, kShallowInfinity) / kSortDivisor;
        }
        if (Bit(square) & kCorners) {
            key += 8;
        }
        if (Bit(square) & odd) {
            key += 4;
        }
        return key;
    });
}

int EndgameSolver::Pvs(const Bitboard& b, int alpha, int beta, int empties) {
    const uint64_t startNodes = nodes_;
    if (OutOfTime()) {
        return 0;
    }
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        if (LegalMoves(b.opponent, b.player) == 0) {
            return FinalScore(b);
        }
        return -Pvs(Passed(b), -beta, -alpha, empties);
    }
    int value = 0;
    // 1. The stability cut.
    if (StabilityCut(b, alpha, &beta, &value)) {
        return value;
    }
    // 2. The transposition cut; the entry's move goes first even where its
    // bounds do not hold.
    const int originalAlpha = alpha;
    TranspositionTable* const table = TableFor(empties);
    TTEntry entry;
    const bool known = table != nullptr && table->Find(b, &entry);
    if (known && Holds(entry) && TranspositionCut(entry, alpha, beta, &value)) {
        return value;
    }
    // 3. ProbCut, in a selective pass.
    if (selectivity_ != kExactSelectivity && empties >= kSelectiveMinEmpties &&
        ProbCut(b, empties, alpha, beta, &value)) {
        return value;
    }
    // 4. The enhanced transposition cut, which fetches every child's entry
    // at once and needs the order only where several children cut; then the
    // order, unless the table's move goes first alone.
    MovePicker picker(b, moves, known ? entry.move : kPass);
    if (table != nullptr && empties >= kEnhancedCutEmpties &&
        EnhancedTranspositionCut(
            b, moves, *TableFor(empties - 1), beta, [this](const TTEntry& e) { return Holds(e); },
            [&]() -> const MovePicker& {
                Order(b, empties, &picker);
                return picker;
            },
            &value)) {
        return value;
    }
    if (picker.Count() == 0) {
        Order(b, empties, &picker);
    }
    // 5. The moves.
    const Best best = SearchMoves(b, empties, alpha, beta, known && entry.lower > -64, &picker);
    if (Stopped()) {
        return 0;
    }
    // 6. The store: the bounds the search proved, and how sure it was.
    if (table != nullptr) {
        table->Store(b, empties, selectivity_, best.value > originalAlpha ? best.value : -64,
                     best.value < beta ? best.value : 64, best.move, nodes_ - startNodes);
    }
    return best.value;
}

EndgameSolver::Best EndgameSolver::SearchMoves(const Bitboard& b, int empties, int alpha, int beta,
                                               bool cutBefore, MovePicker* picker) {
    int best = kWorst;
    int bestMove = picker->Squares()[0];
    // A node that cut off before most likely cuts off on its first child
    // again: sharing the others would be work in vain.
    if (team_ != nullptr && selectivity_ != kExactSelectivity && empties >= kEagerSplitEmpties &&
        !cutBefore && team_->HasIdle()) {
        Order(b, empties, picker);
        bestMove = picker->Squares()[0];
        if (picker->Count() > 1 && Split(b, empties, picker->Squares(), picker->Flips(),
                                         picker->Count(), 0, alpha, beta, &best, &bestMove)) {
            return {best, bestMove};  // every child was searched in the split
        }
    }
    int i = 0;
    Bitboard child;
    while (picker->Next(&i, &child)) {
        const int v = SearchChild(child, empties - 1, alpha, beta, i == 0);
        if (Stopped()) {
            break;
        }
        if (v > best) {
            best = v;
            bestMove = picker->Squares()[i];
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    break;
                }
            }
        }
        if (!picker->Ordered()) {
            Order(b, empties, picker);
        }
        const int count = picker->Count();
        if (team_ != nullptr && count - i > 2 &&
            (empties >= kSplitEmpties || (empties >= kDeepSplitEmpties && team_->ManyIdle())) &&
            Split(b, empties, picker->Squares(), picker->Flips(), count, i + 1, alpha, beta, &best,
                  &bestMove)) {
            break;
        }
    }
    return {best, bestMove};
}

int EndgameSolver::SearchChild(const Bitboard& child, int empties, int alpha, int beta, bool first,
                               const SplitPoint* shared) {
    if (empties <= kLastSquaresEmpties) {
        return -SolveLastSquares(child, -beta, -alpha, empties, OddRegions(Empties(child)),
                                 &nodes_);
    }
    if (first) {
        return -Pvs(child, -beta, -alpha, empties);
    }
    int v = -Pvs(child, -alpha - 1, -alpha, empties);
    // A sibling on another thread may have raised the bound meanwhile: a
    // value that no longer beats it needs no second search.
    if (shared != nullptr && shared->Alpha() > alpha) {
        alpha = shared->Alpha();
    }
    if (v > alpha && v < beta) {
        v = -Pvs(child, -beta, -alpha, empties);
    }
    return v;
}

bool EndgameSolver::ProbCut(const Bitboard& b, int empties, int alpha, int beta, int* value) {
    const ProbCutLine* line =
        ProbCutEndLine(empties < kProbCutEndLastFitted ? empties : kProbCutEndLastFitted);
    if (line == nullptr) {
        return false;
    }
    const int shallow = ProbCutEndShallowDepth(empties);
    const bool above = beta < 64;
    const bool below = alpha > -64;
    const ProbCutWindow window{above, beta * kDiscValue, below, alpha * kDiscValue,
                               kShallowInfinity};
    const ProbCutSide side = ProbCutTest(
        *line, kSelectivitySigmas[selectivity_] * line->sigma, window,
        [&](int a, int c) { return Shallow(b, shallow, a, c); }, [] { return false; });
    if (side == ProbCutSide::kNone) {
        return false;
    }
    *value = side == ProbCutSide::kAbove ? beta : alpha;
    return true;
}
