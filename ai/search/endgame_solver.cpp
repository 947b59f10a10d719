#include "ai/search/endgame_solver.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "ai/search/evaluation.h"
#include "ai/search/last_squares.h"
#include "ai/search/move_order.h"
#include "ai/search/pass_probes.h"
#include "ai/search/probcut.h"
#include "ai/search/solver_team.h"
#include "ai/search/split_point.h"
#include "ai/search/thread_table.h"

namespace {

// From this many empty squares on, positions go into the table (7 rather
// than 8 saves more nodes than the probes cost: docs/performance.md).
constexpr int kTableEmpties = 7;
// From this many on, the children are looked up before any is searched.
constexpr int kEnhancedCutEmpties = 12;
// From this many on, a node of a team offers its children not yet searched,
// after the first, even while no helper waits: a helper that runs out of
// work later joins it at once, instead of waiting for some node to split
// (docs/performance.md: on 15 threads, the threads then waited 2 to 5 % of
// the exact solve's time instead of 8 to 11 %; from 12 or 14, no faster).
constexpr int kSplitEmpties = 13;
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
constexpr int kWorst = -65;

// From this many empty squares on, moves are also sorted by a shallow search
// with the evaluation (1 ply, 2 and 3 from the next numbers on). Its score, in
// hundredths of a disc, joins the key divided by kSortDivisor, beside 16 for
// each reply the opponent would have. Below 14 the evaluation costs more
// time than the nodes it saves (docs/performance.md).
constexpr int kSortBySearchEmpties = 14;
constexpr int kDeeperSortEmpties = 18;
constexpr int kThreePlySortEmpties = 20;
constexpr int kSortDivisor = 16;
constexpr int kBig = 1 << 24;
// The depth of the search that guesses the score before the solve.
constexpr int kGuessDepth = 4;
// From this many empty squares at the root, a selective pass comes before
// the exact solve, cutting where a shallow search lies this many sigmas of
// its fitted line beyond the window, from this many empty squares on. A
// second pass at 2 sigmas cost more than it saved on many threads
// (docs/performance.md).
constexpr int kSelectivePassEmpties = 22;
constexpr int kSelectiveMinEmpties = 12;
constexpr double kLevelSigmas[] = {1.5};

// The move that proved a bound goes first next time; the others keep their
// order behind it.
void MoveToFront(int move, int* squares, uint64_t* flips, int count) {
    for (int i = 1; i < count && squares[0] != move; ++i) {
        std::swap(squares[i], squares[0]);
        std::swap(flips[i], flips[0]);
    }
}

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

TranspositionTable* EndgameSolver::TableFor(int empties) const {
    return empties < kThreadTableEmpties && threadTable_ != nullptr ? threadTable_ : table_;
}

void EndgameSolver::JoinTeam(SolverTeam* team, int thread) {
    team_ = team;
    thread_ = thread;
    clock_ = team->Clock();
}

int EndgameSolver::ShallowValue(const Bitboard& b, int depth, int alpha, int beta) const {
    ++shallowNodes_;
    if (depth == 0) {
        return evaluate_(b);
    }
    uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        return -ShallowValue(Passed(b), depth - 1, -beta, -alpha);
    }
    int best = -kBig;
    if (depth == 1) {
        for (; moves != 0; moves &= moves - 1) {
            const int square = FirstSquare(moves);
            const uint64_t flips = Flips(square, b.player, b.opponent);
            const int v = -evaluate_(Play(b, square, flips));
            if (v > best) {
                best = v;
                if (v > alpha) {
                    alpha = v;
                    if (alpha >= beta) {
                        break;
                    }
                }
            }
        }
        return best;
    }
    // Above the last ply the replies that leave the opponent fewest moves go
    // first: they tend to be best, and the window then cuts more leaves. The
    // value is the same in any order.
    int squares[kMaxMoves];
    uint64_t flips[kMaxMoves];
    int keys[kMaxMoves];
    int count = 0;
    for (; moves != 0; moves &= moves - 1) {
        const int square = FirstSquare(moves);
        const uint64_t f = Flips(square, b.player, b.opponent);
        const Bitboard child = Play(b, square, f);
        InsertByKey(square, f, -CountBits(LegalMoves(child.player, child.opponent)), count++,
                    squares, flips, keys);
    }
    for (int i = 0; i < count; ++i) {
        const int v = -ShallowValue(Play(b, squares[i], flips[i]), depth - 1, -beta, -alpha);
        if (v > best) {
            best = v;
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    break;
                }
            }
        }
    }
    return best;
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

SolveResult EndgameSolver::Solve(const Bitboard& b, const SearchClock& clock) {
    clock_ = &clock;
    SolveResult result;
    const int empties = CountBits(Empties(b));
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    level_ = kExactLevel;
    if (moves == 0) {
        result.score =
            LegalMoves(b.opponent, b.player) == 0 ? FinalScore(b) : -Score(Passed(b), -64, 64);
        result.complete = !Stopped();
        return result;
    }
    int squares[kMaxMoves];
    uint64_t flips[kMaxMoves];
    const int count = OrderMoves(b, moves, empties, kPass, squares, flips);
    result.move = squares[0];
    int guess = ShallowValue(b, kGuessDepth, -kBig, kBig) / kDiscValue;
    guess = guess < -64 ? -64 : guess > 64 ? 64 : guess;
    // Searches that cut what a shallow search says is hopeless fill the
    // table with good moves and guess the score: the exact one then needs
    // far fewer nodes.
    static_assert(sizeof kLevelSigmas / sizeof kLevelSigmas[0] == kExactLevel,
                  "a sigma for each selective level");
    const int firstLevel = empties >= kSelectivePassEmpties ? 0 : kExactLevel;
    for (int level = firstLevel; level <= kExactLevel && !Stopped(); ++level) {
        level_ = level;
        if (team_ != nullptr) {
            team_->SetLevel(level);
        }
        guess = SolveRoot(b, empties, squares, flips, count, guess, &result.move);
    }
    level_ = kExactLevel;
    if (team_ != nullptr) {
        team_->SetLevel(kExactLevel);
    }
    result.score = guess;
    result.complete = !Stopped();
    return result;
}

int EndgameSolver::SolveRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips,
                             int count, int guess, int* move) {
    if (level_ != kExactLevel && team_ != nullptr && team_->Probes() > 1) {
        return ProbeRoot(b, empties, squares, flips, count, guess, move);
    }
    // Null-window searches converge on the score from a guess; each proves
    // less than a search with a wide window would. The exact solve steps by
    // one. A selective pass only guesses, and on many threads each of its
    // steps costs more in waiting than in nodes: its steps double while they
    // fail on one side, and halve the gap once both sides are known (40 to
    // 49: 52 steps instead of 62).
    int lower = -64;
    int upper = 64;
    int step = 1;
    int side = 0;  // 1 when the last step failed high, -1 when it failed low
    while (lower < upper && !Stopped()) {
        int beta = guess == lower ? guess + 1 : guess;
        if (level_ != kExactLevel && side != 0) {
            beta = lower > -64 && upper < 64 ? (lower + upper + 1) / 2
                   : side > 0                ? std::min(lower + step, upper)
                                             : std::max(upper - step + 1, lower + 1);
        }
        int best = kWorst;
        int bestMove = squares[0];
        for (int i = 0; i < count && best < beta; ++i) {
            const int v = -Score(Play(b, squares[i], flips[i]), -beta, -beta + 1);
            if (Stopped()) {
                break;
            }
            if (v > best) {
                best = v;
                bestMove = squares[i];
            }
            if (i == 0 && best < beta && team_ != nullptr && empties >= kSplitEmpties &&
                count > 2 &&
                Split(b, empties, squares, flips, count, 1, beta - 1, beta, &best, &bestMove)) {
                break;
            }
        }
        if (Stopped()) {
            break;
        }
        guess = best;
        const int failed = best >= beta ? 1 : -1;
        step = failed == side ? 2 * step : 1;
        side = failed;
        if (best >= beta) {
            lower = best;
            *move = bestMove;
            MoveToFront(bestMove, squares, flips, count);
        } else {
            upper = best;
        }
    }
    return lower;
}

int EndgameSolver::ProbeRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips,
                             int count, int guess, int* move) {
    // 40 to 49 on 15 threads: the pass took a quarter less with four bounds
    // at once than one after another, the whole about 3 % less, and more
    // while the host takes processor time; on 4 threads, no faster.
    int lower = -64;
    int upper = 64;
    int spread = 2;
    while (lower < upper && !Stopped()) {
        int betas[kMaxPassProbes];
        const int probes = PassProbeBetas(lower, upper, guess, &spread, team_->Probes(), betas);
        std::optional<SplitPoint> splits[kMaxPassProbes];
        bool opened[kMaxPassProbes] = {};
        for (int k = 0; k < probes; ++k) {
            splits[k].emplace(split_, b, empties, squares, flips, count, 0, betas[k] - 1, betas[k],
                              kWorst, squares[0]);
            opened[k] = team_->Open(&*splits[k]);
        }
        // A split point no helper can see is searched by this solver alone.
        for (int k = 0; k < probes; ++k) {
            SearchSplit(&*splits[k]);
        }
        for (int k = 0; k < probes; ++k) {
            if (opened[k]) {
                team_->Close(this, &*splits[k]);
            }
        }
        if (Stopped()) {
            break;
        }
        int proved = kWorst;
        for (int k = 0; k < probes; ++k) {
            const int best = splits[k]->Best();
            if (best >= betas[k]) {
                lower = std::max(lower, best);
                if (best > proved) {
                    proved = best;
                    *move = splits[k]->BestMove();
                }
            } else {
                upper = std::min(upper, best);
            }
        }
        if (proved != kWorst) {
            MoveToFront(*move, squares, flips, count);
        }
        guess = lower > -64 ? lower : upper;
    }
    return lower;
}

int EndgameSolver::Score(const Bitboard& b, int alpha, int beta) {
    const int empties = CountBits(Empties(b));
    if (empties == 0) {
        return FinalScore(b);
    }
    return empties <= kLastSquaresEmpties
               ? SolveLastSquares(b, alpha, beta, empties, OddRegions(Empties(b)), &nodes_)
               : Deep(b, alpha, beta, empties);
}

int EndgameSolver::OrderMoves(const Bitboard& b, uint64_t moves, int empties, int first,
                              int* squares, uint64_t* flips) {
    int keys[kMaxMoves];
    int count = 0;
    const uint64_t odd = OddRegions(Empties(b));
    // The children are searched soon after: their entries are fetched while
    // the order is worked out.
    TranspositionTable* const childTable =
        table_ != nullptr && empties > kTableEmpties ? TableFor(empties - 1) : nullptr;
    while (moves != 0) {
        const int square = FirstSquare(moves);
        moves &= moves - 1;
        const uint64_t f = Flips(square, b.player, b.opponent);
        const Bitboard child = Play(b, square, f);
        if (childTable != nullptr) {
            childTable->Prefetch(child);
        }
        // Fastest first: the fewer replies, the sooner a cut-off; corners
        // the opponent could take weigh double.
        const uint64_t replies = LegalMoves(child.player, child.opponent);
        int key = -16 * (CountBits(replies) + CountBits(replies & kCorners));
        if (empties >= kSortBySearchEmpties) {
            const int depth = empties >= kThreePlySortEmpties ? 3
                              : empties >= kDeeperSortEmpties ? 2
                                                              : 1;
            key -= ShallowValue(child, depth, -kBig, kBig) / kSortDivisor;
        }
        if (Bit(square) & kCorners) {
            key += 8;
        }
        if (Bit(square) & odd) {
            key += 4;
        }
        if (square == first) {
            key = 1 << 20;
        }
        InsertByKey(square, f, key, count++, squares, flips, keys);
    }
    return count;
}

int EndgameSolver::Deep(const Bitboard& b, int alpha, int beta, int empties) {
    const uint64_t startNodes = nodes_;
    if (OutOfTime()) {
        return 0;
    }
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        if (LegalMoves(b.opponent, b.player) == 0) {
            return FinalScore(b);
        }
        return -Deep(Passed(b), -beta, -alpha, empties);
    }
    // The opponent's stable discs stay his: that caps the score.
    if (alpha >= 64 - 2 * CountBits(b.opponent)) {
        const int cap = 64 - 2 * CountBits(StableDiscs(b.opponent, b.player));
        if (cap <= alpha) {
            return cap;
        }
        beta = cap < beta ? cap : beta;
    }
    const int originalAlpha = alpha;
    int first = kPass;
    bool cutBefore = false;  // an earlier search proved a lower bound
    const bool useTable = empties >= kTableEmpties && table_ != nullptr;
    if (useTable) {
        TTEntry e;
        if (TableFor(empties)->Find(b, &e)) {
            cutBefore = e.lower > -64;
            if (Trusted(e)) {
                if (e.lower >= beta) {
                    return e.lower;
                }
                if (e.upper <= alpha) {
                    return e.upper;
                }
            }
            first = e.move;
        }
    }
    if (level_ != kExactLevel && empties >= kSelectiveMinEmpties) {
        int cut = 0;
        if (ProbCut(b, empties, alpha, beta, &cut)) {
            return cut;
        }
    }
    int squares[kMaxMoves];
    uint64_t flips[kMaxMoves];
    int count = 0;
    if (useTable && empties >= kEnhancedCutEmpties) {
        // A child already known to be bad enough for the opponent cuts at
        // once: the first such in the order of the moves, which is needed
        // only when there are several.
        int cuts = 0;
        int cut = 0;
        // Every child's entry is fetched at once: one after another, each
        // lookup would wait for memory alone.
        Bitboard children[kMaxMoves];
        int childCount = 0;
        TranspositionTable* const childTable = TableFor(empties - 1);
        for (uint64_t m = moves; m != 0; m &= m - 1) {
            const int square = FirstSquare(m);
            children[childCount] = Play(b, square, Flips(square, b.player, b.opponent));
            childTable->Prefetch(children[childCount++]);
        }
        for (int i = 0; i < childCount; ++i) {
            TTEntry e;
            if (childTable->Find(children[i], &e) && Trusted(e) && -e.upper >= beta) {
                ++cuts;
                cut = -e.upper;
            }
        }
        if (cuts == 1) {
            return cut;
        }
        if (cuts > 1) {
            count = OrderMoves(b, moves, empties, first, squares, flips);
            for (int i = 0; i < count; ++i) {
                TTEntry e;
                if (childTable->Find(Play(b, squares[i], flips[i]), &e) && Trusted(e) &&
                    -e.upper >= beta) {
                    return -e.upper;
                }
            }
        }
    }
    // The table's move goes first, as in the order, but before the others
    // are ordered: when it cuts off, ordering them is saved.
    bool ordered = true;
    if (first != kPass && (moves & Bit(first)) != 0) {
        squares[0] = first;
        flips[0] = Flips(first, b.player, b.opponent);
        count = 1;
        ordered = false;
    } else {
        count = OrderMoves(b, moves, empties, first, squares, flips);
    }
    int best = kWorst;
    int bestMove = squares[0];
    // A node that cut off before most likely cuts off on its first child
    // again: sharing the others would be work in vain.
    if (team_ != nullptr && level_ != kExactLevel && empties >= kEagerSplitEmpties && !cutBefore &&
        team_->HasIdle()) {
        if (!ordered) {
            count = OrderMoves(b, moves, empties, first, squares, flips);
            ordered = true;
        }
        bestMove = squares[0];
        if (count > 1 &&
            Split(b, empties, squares, flips, count, 0, alpha, beta, &best, &bestMove)) {
            if (Stopped()) {
                return 0;
            }
            count = 0;  // every child was searched in the split
        }
    }
    for (int i = 0; i < count; ++i) {
        const int v = SearchChild(Play(b, squares[i], flips[i]), empties - 1, alpha, beta, i == 0);
        if (Stopped()) {
            return 0;
        }
        if (v > best) {
            best = v;
            bestMove = squares[i];
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    break;
                }
            }
        }
        if (!ordered) {
            count = OrderMoves(b, moves, empties, first, squares, flips);
            ordered = true;
        }
        if (team_ != nullptr && count - i > 2 &&
            (empties >= kSplitEmpties || (empties >= kDeepSplitEmpties && team_->ManyIdle())) &&
            Split(b, empties, squares, flips, count, i + 1, alpha, beta, &best, &bestMove)) {
            if (Stopped()) {
                return 0;
            }
            break;
        }
    }
    if (useTable) {
        const int lower = best > originalAlpha ? best : -64;
        const int upper = best < beta ? best : 64;
        TableFor(empties)->Store(b, empties * kLevels + level_, lower, upper, bestMove,
                                 nodes_ - startNodes);
    }
    return best;
}

int EndgameSolver::SearchChild(const Bitboard& child, int empties, int alpha, int beta, bool first,
                               const SplitPoint* shared) {
    if (empties <= kLastSquaresEmpties) {
        return -SolveLastSquares(child, -beta, -alpha, empties, OddRegions(Empties(child)),
                                 &nodes_);
    }
    if (first) {
        return -Deep(child, -beta, -alpha, empties);
    }
    int v = -Deep(child, -alpha - 1, -alpha, empties);
    // A sibling on another thread may have raised the bound meanwhile: a
    // value that no longer beats it needs no second search.
    if (shared != nullptr && shared->Alpha() > alpha) {
        alpha = shared->Alpha();
    }
    if (v > alpha && v < beta) {
        v = -Deep(child, -beta, -alpha, empties);
    }
    return v;
}

bool EndgameSolver::Split(const Bitboard& b, int empties, const int* squares, const uint64_t* flips,
                          int count, int next, int alpha, int beta, int* best, int* bestMove) {
    SplitPoint split(split_, b, empties, squares, flips, count, next, alpha, beta, *best,
                     *bestMove);
    if (!team_->Open(&split)) {
        return false;
    }
    SearchSplit(&split);
    // Helpers may still be searching its children: the owner helps below it.
    team_->Close(this, &split);
    *best = split.Best();
    *bestMove = split.BestMove();
    return true;
}

void EndgameSolver::SearchSplit(SplitPoint* split) {
    level_ = team_->Level();
    SplitPoint* const outer = split_;
    split_ = split;
    Bitboard child;
    int index = 0;
    int alpha = 0;
    while (!Stopped() && split->Take(&child, &index, &alpha)) {
        const int v = SearchChild(child, split->Empties() - 1, alpha, split->Beta(), false, split);
        if (Stopped()) {
            break;
        }
        split->Report(index, v);
    }
    split_ = outer;
}

bool EndgameSolver::ProbCut(const Bitboard& b, int empties, int alpha, int beta, int* value) const {
    const ProbCutLine* line =
        ProbCutEndLine(empties < kProbCutEndLastFitted ? empties : kProbCutEndLastFitted);
    if (line == nullptr) {
        return false;
    }
    const int shallow = ProbCutEndShallowDepth(empties);
    const double margin = kLevelSigmas[level_] * line->sigma;
    if (beta < 64) {
        const int bound = ShallowBoundAbove(*line, beta * kDiscValue, margin);
        if (ShallowValue(b, shallow, bound - 1, bound) >= bound) {
            *value = beta;
            return true;
        }
    }
    if (alpha > -64) {
        const int bound = ShallowBoundBelow(*line, alpha * kDiscValue, margin);
        if (ShallowValue(b, shallow, bound, bound + 1) <= bound) {
            *value = alpha;
            return true;
        }
    }
    return false;
}
