#ifndef SORVELT_AI_SEARCH_TRANSPOSITION_CUT_H
#define SORVELT_AI_SEARCH_TRANSPOSITION_CUT_H

#include "ai/search/bitboard.h"
#include "ai/search/transposition_table.h"

// The transposition cut: an entry whose bounds hold for this search (as
// deep, as sure) settles the node when a bound lies beyond the window, or
// when the bounds meet. True, with the value in *value, when it does.
inline bool TranspositionCut(const TTEntry& e, int alpha, int beta, int* value) {
    if (e.lower >= beta || e.lower == e.upper) {
        *value = e.lower;
        return true;
    }
    if (e.upper <= alpha) {
        *value = e.upper;
        return true;
    }
    return false;
}

// The enhanced transposition cut: a child the table already knows to leave
// the opponent at most -beta cuts its parent before any child is searched.
// Every child's entry is fetched at once: one after another, each lookup
// would wait for memory alone. `holds(entry)` tells whether an entry's
// bounds hold for this search. Where several children cut, the first in
// `order()` (the picker's list, ordered) gives the value, so that the value
// does not depend on the board order of the moves.
template <class Holds, class Order>
bool EnhancedTranspositionCut(const Bitboard& b, uint64_t moves, const TranspositionTable& table,
                              int beta, Holds holds, Order order, int* value) {
    Bitboard children[kMaxMoves];
    int count = 0;
    for (uint64_t m = moves; m != 0; m &= m - 1) {
        const int square = FirstSquare(m);
        children[count] = Play(b, square, Flips(square, b.player, b.opponent));
        table.Prefetch(children[count++]);
    }
    int cuts = 0;
    for (int i = 0; i < count; ++i) {
        TTEntry e;
        if (table.Find(children[i], &e) && holds(e) && -e.upper >= beta) {
            ++cuts;
            *value = -e.upper;
        }
    }
    if (cuts <= 1) {
        return cuts == 1;
    }
    const auto& picker = order();
    for (int i = 0; i < picker.Count(); ++i) {
        TTEntry e;
        if (table.Find(Play(b, picker.Squares()[i], picker.Flips()[i]), &e) && holds(e) &&
            -e.upper >= beta) {
            *value = -e.upper;
            return true;
        }
    }
    return false;
}

#endif
