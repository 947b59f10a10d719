/*
 * Shares a node's remaining children among a team: the owner opens a split point, searches
 * children from it too, then closes it and reads the result.
 */
#include "ai/search/endgame_solver.h"
#include "ai/search/solver_team.h"
#include "ai/search/split_point.h"

bool EndgameSolver::Split(const Bitboard& b, int empties, const int* squares, const uint64_t* flips,
                          int count, int next, int alpha, int beta, int* best, int* bestMove) {
    // Lives in this stack frame, so once opened it must be closed before returning.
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
    selectivity_ = team_->Selectivity();
    // Splits can nest, since a child's search may open another, so the outer one is put back
    // afterwards.
    SplitPoint* const outer = split_;
    split_ = split;
    Bitboard child;
    int index = 0;
    int alpha = 0;
    while (!Stopped() && split->Take(&child, &index, &alpha)) {
        const int v = SearchChild(child, split->Empties() - 1, alpha, split->Beta(), false, split);
        // A search cut short has no valid score, so nothing is reported.
        if (Stopped()) {
            break;
        }
        split->Report(index, v);
    }
    split_ = outer;
}
