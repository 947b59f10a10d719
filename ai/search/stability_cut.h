#ifndef SORVELT_AI_SEARCH_STABILITY_CUT_H
#define SORVELT_AI_SEARCH_STABILITY_CUT_H

#include "ai/search/bitboard.h"

// The stability cut of the exact solve: the opponent's stable discs stay
// his, so the final difference is at most 64 less twice their count. Only
// worth counting them where that could reach down to alpha. True, with the
// cap in *value, when the node can be cut; else the cap may lower *beta.
inline bool StabilityCut(const Bitboard& b, int alpha, int* beta, int* value) {
    if (alpha < 64 - 2 * PopCount(b.opponent)) {
        return false;
    }
    const int cap = 64 - 2 * PopCount(StableDiscs(b.opponent, b.player));
    if (cap <= alpha) {
        *value = cap;
        return true;
    }
    *beta = cap < *beta ? cap : *beta;
    return false;
}

#endif
