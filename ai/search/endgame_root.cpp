#include "ai/search/endgame_solver.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ai/search/move_picker.h"
#include "ai/search/pass_probes.h"
#include "ai/search/shallow_search.h"
#include "ai/search/solver_team.h"
#include "ai/search/split_point.h"

namespace {

// The depth of the search that guesses the score before the solve.
constexpr int kGuessDepth = 4;
// From this many empty squares at the root, a selective pass comes before
// the exact solve (endgame_solver.cpp: where its ProbCut cuts).
constexpr int kSelectivePassEmpties = 22;

// The move that proved a bound goes first next time; the others keep their
// order behind it.
void MoveToFront(int move, int* squares, uint64_t* flips, int count) {
    for (int i = 1; i < count && squares[0] != move; ++i) {
        std::swap(squares[i], squares[0]);
        std::swap(flips[i], flips[0]);
    }
}

}  // namespace

SolveResult EndgameSolver::Solve(const Bitboard& b, const SearchClock& clock) {
    clock_ = &clock;
    const SolveResult result = SolvePosition(b);
    // The clock may not outlive the call: a later Score runs without one.
    clock_ = nullptr;
    return result;
}

SolveResult EndgameSolver::SolvePosition(const Bitboard& b) {
    SolveResult result;
    const int empties = PopCount(Empties(b));
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    selectivity_ = kExactSelectivity;
    if (moves == 0) {
        result.score =
            LegalMoves(b.opponent, b.player) == 0 ? FinalScore(b) : -Score(Passed(b), -64, 64);
        result.complete = !Stopped();
        return result;
    }
    // The root reorders its moves as bounds are proved: a copy of the order.
    MovePicker picker(b, moves, kPass);
    Order(b, empties, &picker);
    const int count = picker.Count();
    int squares[kMaxMoves];
    uint64_t flips[kMaxMoves];
    std::copy(picker.Squares(), picker.Squares() + count, squares);
    std::copy(picker.Flips(), picker.Flips() + count, flips);
    result.move = squares[0];
    int guess =
        WithoutWinBonus(Shallow(b, kGuessDepth, -kShallowInfinity, kShallowInfinity)) / kDiscValue;
    guess = guess < -64 ? -64 : guess > 64 ? 64 : guess;
    // Searches that cut what a shallow search says is hopeless fill the
    // table with good moves and guess the score: the exact one then needs
    // far fewer nodes.
    const int first = empties >= kSelectivePassEmpties ? 0 : kExactSelectivity;
    for (int selectivity = first; selectivity <= kExactSelectivity && !Stopped(); ++selectivity) {
        selectivity_ = selectivity;
        if (team_ != nullptr) {
            team_->SetSelectivity(selectivity);
        }
        guess = SolveRoot(b, empties, squares, flips, count, guess, &result.move);
    }
    selectivity_ = kExactSelectivity;
    if (team_ != nullptr) {
        team_->SetSelectivity(kExactSelectivity);
    }
    result.score = guess;
    result.complete = !Stopped();
    return result;
}

int EndgameSolver::SolveRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips,
                             int count, int guess, int* move) {
    if (selectivity_ != kExactSelectivity && team_ != nullptr && team_->Probes() > 1) {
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
        if (selectivity_ != kExactSelectivity && side != 0) {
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
