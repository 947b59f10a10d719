#ifndef SORVELT_AI_SEARCH_ENDGAME_SOLVER_H
#define SORVELT_AI_SEARCH_ENDGAME_SOLVER_H

#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/evaluator.h"
#include "ai/search/search_clock.h"
#include "ai/search/transposition_table.h"

class SolverTeam;
class SplitPoint;

struct SolveResult {
    int score = 0;          // final disc difference for the side to move
    int move = kPass;       // best square, or kPass when the side must pass
    bool complete = false;  // false when the clock ran out first
};

// The exact solve: the final disc difference with perfect play by both sides.
class EndgameSolver {
  public:
    // The table may be null or empty; the solve is then only slower. With a
    // table, the positions nearest the end go into the thread's own
    // (thread_table.h) instead, which the solver empties first. The
    // evaluation orders the moves; the score is exact whichever it is.
    EndgameSolver(TranspositionTable* table, const Evaluator& evaluator);

    SolveResult Solve(const Bitboard& b, const SearchClock& clock = SearchClock());
    // The exact score when it lies inside (alpha, beta); otherwise a bound on
    // the side it fell (fail-soft). With no clock, but within a Solve or a
    // team's.
    int Score(const Bitboard& b, int alpha, int beta);

    // Stops the solve, as the clock does, after about this many nodes (0: no
    // limit): a budget that ends at the same place on every run. The nodes of
    // the shallow searches that order the moves and test the cuts count
    // towards it, though not in Nodes().
    void LimitNodes(uint64_t nodes) { nodeLimit_ = nodes; }

    uint64_t Nodes() const { return nodes_; }
    bool Aborted() const { return aborted_; }

    // Solves as one of a team on several threads (solver_team.h), as its
    // `thread`-th member (0 for the caller's).
    // The team's clock stops it.
    void JoinTeam(SolverTeam* team, int thread);
    int Thread() const { return thread_; }
    // Searches children of the split point until none is left to take.
    void SearchSplit(SplitPoint* split);

    // How sure a search is: the levels below the last cut what a shallow
    // search says lies beyond the window; the last is exact.
    static constexpr int kLevels = 2;
    static constexpr int kExactLevel = kLevels - 1;

  private:
    // A child with `empties` empty squares: the first of its node with the
    // whole window, a later one by a null window first. A child of a split
    // point searches again only above the bound its siblings share by then.
    int SearchChild(const Bitboard& child, int empties, int alpha, int beta, bool first,
                    const SplitPoint* shared = nullptr);
    // Offers the children from `next` on to the team; false when it took none.
    // Whether that pays (empty squares, idle helpers) is the caller's choice.
    bool Split(const Bitboard& b, int empties, const int* squares, const uint64_t* flips, int count,
               int next, int alpha, int beta, int* best, int* bestMove);
    // The clock ran out, or the team stops what this solver is working on.
    bool Stopped() const { return aborted_ || (team_ != nullptr && TeamStops()); }
    bool TeamStops() const;
    // The preamble of a deep node: counts it and tells whether to stop.
    bool OutOfTime();
    int Deep(const Bitboard& b, int alpha, int beta, int empties);
    // The null-window searches at the root at the current level, from the
    // guess; the moves are reordered with the best first.
    int SolveRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips, int count,
                  int guess, int* move);
    // A selective pass of a team that tests several bounds at once, each on
    // a split point of all the root's moves.
    int ProbeRoot(const Bitboard& b, int empties, int* squares, uint64_t* flips, int count,
                  int guess, int* move);
    // Whether a shallow search puts the node's value beyond the window
    // (then `value` is the bound it fails on).
    bool ProbCut(const Bitboard& b, int empties, int alpha, int beta, int* value) const;
    // An entry's bounds hold for this search when it was as sure.
    bool Trusted(const TTEntry& e) const { return e.depth % kLevels >= level_; }
    // The table for positions with this many empty squares.
    TranspositionTable* TableFor(int empties) const;
    int OrderMoves(const Bitboard& b, uint64_t moves, int empties, int first, int* squares,
                   uint64_t* flips);

    int ShallowValue(const Bitboard& b, int depth, int alpha, int beta) const;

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
    int level_ = kExactLevel;
    SplitPoint* split_ = nullptr;  // the shared node this solver works for
};

#endif
