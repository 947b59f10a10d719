#ifndef SORVELT_AI_SEARCH_ENDGAME_SOLVER_H
#define SORVELT_AI_SEARCH_ENDGAME_SOLVER_H

#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/evaluator.h"
#include "ai/search/search_clock.h"
#include "ai/search/transposition_table.h"

class MovePicker;
class SolverTeam;
class SplitPoint;

struct SolveResult {
    int score = 0;          // final disc difference for the side to move
    int move = kPass;       // best square, or kPass when the side must pass
    bool complete = false;  // false when the clock ran out first
};

// The exact solve: the final disc difference with perfect play by both
// sides, in whole discs. Its root (endgame_root.cpp) converges on the score
// by null-window searches, after a selective pass from many empty squares;
// each node (endgame_solver.cpp) reads as its steps: the stability cut, the
// transposition cut, ProbCut in a selective pass, the ordering with the
// enhanced transposition cut, the loop over the moves and the store; on a
// team, nodes share their later children (endgame_split.cpp).
class EndgameSolver {
  public:
    // The table may be null or empty; the solve is then only slower. With a
    // table, the positions nearest the end go into the thread's own
    // (thread_table.h) instead, which the solver empties first. The
    // evaluation orders the moves; the score is exact whichever it is.
    EndgameSolver(TranspositionTable* table, const Evaluator& evaluator);

    SolveResult Solve(const Bitboard& b, const SearchClock& clock = SearchClock());
    // The exact score when it lies inside (alpha, beta); otherwise a bound on
    // the side it fell (fail-soft). With no clock, but within a Solve or as
    // one of a team.
    int Score(const Bitboard& b, int alpha, int beta);

    // Stops the solve, as the clock does, after about this many nodes (0: no
    // limit): a budget that ends at the same place on every run. The nodes of
    // the shallow searches that order the moves and test the cuts count
    // towards it, though not in Nodes().
    void LimitNodes(uint64_t nodes) { nodeLimit_ = nodes; }

    uint64_t Nodes() const { return nodes_; }
    bool Aborted() const { return aborted_; }

    // Solves as one of a team on several threads (solver_team.h), as its
    // `thread`-th member (0 for the caller's); the team's clock stops it.
    void JoinTeam(SolverTeam* team, int thread);
    int Thread() const { return thread_; }
    // Searches children of the split point until none is left to take.
    void SearchSplit(SplitPoint* split);

    // How sure a search is: the selectivities below the last cut what a
    // shallow search says lies beyond the window; the last is exact. An
    // entry of the table holds for a search as sure or less.
    static constexpr int kSelectivities = 2;
    static constexpr int kExactSelectivity = kSelectivities - 1;

  private:
    // From this many empty squares on, a node of a team, the root included,
    // offers its children not yet searched, after the first, even while no
    // helper waits: a helper that runs out of work later joins it at once,
    // instead of waiting for some node to split (docs/performance.md: on 15
    // threads, the threads then waited 2 to 5 % of the exact solve's time
    // instead of 8 to 11 %; from 12 or 14, no faster).
    static constexpr int kSplitEmpties = 13;

    // The principal-variation search of a node with `empties` empty squares
    // (7 or more), in its steps.
    int Pvs(const Bitboard& b, int alpha, int beta, int empties);
    // A child with `empties` empty squares: the first of its node with the
    // whole window, a later one by a null window first. A child of a split
    // point searches again only above the bound its siblings share by then.
    int SearchChild(const Bitboard& child, int empties, int alpha, int beta, bool first,
                    const SplitPoint* shared = nullptr);
    // What a node found: the best value and its move.
    struct Best {
        int value;
        int move;
    };
    // Pvs's loop over the moves, the team's splits included.
    Best SearchMoves(const Bitboard& b, int empties, int alpha, int beta, bool cutBefore,
                     MovePicker* picker);
    // Puts the picker's moves in order, fastest cut first (and fetches the
    // children's entries of the table meanwhile).
    void Order(const Bitboard& b, int empties, MovePicker* picker) const;
    // Offers the children from `next` on to the team; false when it took none.
    // Whether that pays (empty squares, idle helpers) is the caller's choice.
    bool Split(const Bitboard& b, int empties, const int* squares, const uint64_t* flips, int count,
               int next, int alpha, int beta, int* best, int* bestMove);
    // The clock ran out, or the team stops what this solver is working on.
    bool Stopped() const { return aborted_ || (team_ != nullptr && TeamStops()); }
    bool TeamStops() const;
    // The preamble of a node: counts it and tells whether to stop.
    bool OutOfTime();
    // Solve's work, with the clock set.
    SolveResult SolvePosition(const Bitboard& b);
    // The null-window searches at the root at the current selectivity, from
    // the guess; the moves are reordered with the best first.
    int SolveRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips, int count,
                  int guess, int* move);
    // A selective pass of a team that tests several bounds at once, each on
    // a split point of all the root's moves.
    int ProbeRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips, int count,
                  int guess, int* move);
    // The ProbCut test: whether a shallow search puts the node's value
    // beyond the window (then `value` is the bound it fails on).
    bool ProbCut(const Bitboard& b, int empties, int alpha, int beta, int* value);
    // An entry's bounds hold for this search when it was as sure.
    bool Holds(const TTEntry& e) const { return e.selectivity >= selectivity_; }
    // The table for positions with this many empty squares; null below the
    // empty squares worth a probe.
    TranspositionTable* TableFor(int empties) const;
    int Shallow(const Bitboard& b, int depth, int alpha, int beta) const;

    TranspositionTable* table_;
    TranspositionTable* threadTable_;
    const SearchClock* clock_ = nullptr;
    Evaluator evaluate_;
    uint64_t nodes_ = 0;
    uint64_t nodeLimit_ = 0;
    mutable uint64_t shallowNodes_ = 0;
    bool aborted_ = false;
    SolverTeam* team_ = nullptr;
    int thread_ = 0;
    int selectivity_ = kExactSelectivity;
    SplitPoint* split_ = nullptr;  // the shared node this solver works for
};

#endif
