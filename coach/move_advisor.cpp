#include "coach/move_advisor.h"

#include <algorithm>

#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/score_scale.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"
#include "ai/search_ai.h"

namespace {

double Discs(int score) {
    return WithoutWinBonus(score) / static_cast<double>(kDiscValue);
}

bool HasMove(const Bitboard& b) {
    return LegalMoves(b.player, b.opponent) != 0;
}

bool Stopped(const std::atomic<bool>* stop) {
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// Best first; among equals the lower square, so that a list reads the same
// on every run.
void SortBestFirst(std::vector<MoveHint>* hints) {
    std::stable_sort(hints->begin(), hints->end(), [](const MoveHint& a, const MoveHint& b) {
        return a.value > b.value || (a.value == b.value && a.move < b.move);
    });
}

std::vector<MoveHint> Best(std::vector<MoveHint> hints, int count) {
    SortBestFirst(&hints);
    if (static_cast<int>(hints.size()) > count) {
        hints.resize(static_cast<size_t>(count));
    }
    return hints;
}

// The value `depth` plies deep of a position, for its side to move, in
// evaluation units: the evaluation itself at depth 0, a finished game's
// score at the end, through a pass as the search takes one.
int SearchedValue(SearchTools* tools, const Bitboard& b, int depth, const SearchClock& clock,
                  uint64_t* nodes) {
    if (!HasMove(b)) {
        const Bitboard other = Passed(b);
        if (!HasMove(other)) {
            return FinishedScore(FinalScore(b));
        }
        return -SearchedValue(tools, other, depth, clock, nodes);
    }
    const Evaluator evaluator(BuiltinPatternWeights());
    if (depth <= 0) {
        return evaluator(b);
    }
    SearchTeam team(tools->Pool(), tools->Midgame(), evaluator);
    team.SetSelective(kStrongestSelective);
    const SearchResult result = team.Run(b, depth, clock);
    *nodes += team.Nodes();
    return result.score;
}

}  // namespace

std::vector<MoveHint> MoveAdvisor::Hints(const Bitboard& b, int count, const Report& report) {
    nodes_ = 0;
    std::vector<MoveHint> hints;
    const int empties = PopCount(Empties(b));
    const SearchClock clock(0, settings_.stop);
    for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
        MoveHint hint;
        hint.move = FirstSquare(m);
        hints.push_back(hint);
    }
    if (hints.empty()) {
        return {};
    }
    if (empties <= settings_.exactEmpties) {
        for (MoveHint& hint : hints) {
            const Bitboard child = Play(b, hint.move, Flips(hint.move, b.player, b.opponent));
            int value = 0;
            if (!SolveExactly(tools_, child, clock, &value, &nodes_)) {
                return {};
            }
            hint.value = -value;
            hint.depth = empties;
            hint.exact = true;
        }
        std::vector<MoveHint> best = Best(hints, count);
        if (report) {
            report(best);
        }
        return best;
    }
    std::vector<MoveHint> last;
    const int deepest = std::min(settings_.depth, empties);
    for (int depth = 1; depth <= deepest; ++depth) {
        // The best of the depth before first, so that the table's bounds
        // from it cut the others.
        SortBestFirst(&hints);
        for (MoveHint& hint : hints) {
            const Bitboard child = Play(b, hint.move, Flips(hint.move, b.player, b.opponent));
            hint.value = Discs(-SearchedValue(tools_, child, depth - 1, clock, &nodes_));
            hint.depth = depth;
            // A move that ends the game is worth its count, whatever the depth.
            hint.exact = !HasMove(child) && !HasMove(Passed(child));
            if (hint.exact) {
                hint.depth = empties;
            }
            if (Stopped(settings_.stop)) {
                return last;
            }
        }
        last = Best(hints, count);
        if (report) {
            report(last);
        }
    }
    return last;
}

MoveHint MoveAdvisor::Choose(const Bitboard& b, double seconds, double drawValue,
                             const Report& report) {
    nodes_ = 0;
    MoveHint choice;
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        return choice;
    }
    const auto micros = static_cast<int64_t>(seconds * 1e6);
    const SearchClock clock(micros > 0 ? micros : 0, settings_.stop);
    const int empties = PopCount(Empties(b));
    const Evaluator evaluator(BuiltinPatternWeights());
    SearchTeam team(tools_->Pool(), tools_->Midgame(), evaluator);
    team.SetSelective(kStrongestSelective);
    if (PopCount(moves) == 1) {
        // Forced: played at once, its value from a shallow look.
        choice.move = FirstSquare(moves);
        const Bitboard child = Play(b, choice.move, Flips(choice.move, b.player, b.opponent));
        choice.value = Discs(-SearchedValue(tools_, child, 0, clock, &nodes_));
    } else if (empties <= kExactSolveEmpties) {
        // The selective search to the end first, for a move should the solve
        // not end in time.
        if (micros > 0) {
            const SearchResult fallback =
                team.Run(b, settings_.depth, SearchClock(micros / 4 + 1, settings_.stop));
            nodes_ += team.Nodes();
            choice.move = fallback.move;
            choice.value = Discs(fallback.score);
            choice.depth = fallback.depth;
        }
        SolverTeam solver(tools_->Pool(), tools_->Endgame(), evaluator);
        const SolveResult solved = solver.Solve(b, clock);
        nodes_ += solver.Nodes();
        if (solved.complete) {
            choice.move = solved.move;
            choice.value = solved.score;
            choice.depth = empties;
            choice.exact = true;
        }
        if (choice.exact && solved.score == 0 && drawValue != 0) {
            // A draw is worth another value here: each move weighed again,
            // the solve's own choice kept unless every move is weighed.
            double best = -1e9;
            MoveHint weighed = choice;
            bool complete = true;
            for (uint64_t m = moves; m != 0 && complete; m &= m - 1) {
                const int square = FirstSquare(m);
                int value = 0;
                complete =
                    SolveExactly(tools_, Play(b, square, Flips(square, b.player, b.opponent)),
                                 clock, &value, &nodes_);
                const double worth = value == 0 ? drawValue : -value;
                if (complete && worth > best) {
                    best = worth;
                    weighed.move = square;
                    weighed.value = -value;
                }
            }
            if (complete) {
                choice = weighed;
            }
        }
    } else {
        const SearchResult result = team.Run(b, settings_.depth, clock);
        nodes_ += team.Nodes();
        choice.move = result.move;
        choice.value = Discs(result.score);
        choice.depth = result.depth;
    }
    if (choice.move == kPass) {
        // Stopped before any search ended: a legal move all the same.
        choice.move = FirstSquare(moves);
    }
    if (report) {
        report({choice});
    }
    return choice;
}
