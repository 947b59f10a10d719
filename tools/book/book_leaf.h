#ifndef SORVELT_TOOLS_BOOK_BOOK_LEAF_H
#define SORVELT_TOOLS_BOOK_BOOK_LEAF_H

#include "ai/search/bitboard.h"
#include "ai/search/opening_book.h"
#include "ai/search/transposition_table.h"

// How a leaf of the book is valued.
struct LeafRules {
    int depth = 18;         // the middle-game search, the strongest level's cuts
    int exactEmpties = 22;  // solved exactly from this many empty squares down
};

// The leaf's entry, valued by the learnt evaluation: its value depends on
// the position alone (the table is cleared first), so a resumed run values
// it as one never stopped. Null weights (out of memory) give the hand-set
// evaluation.
BookEntry ValueLeaf(const Bitboard& key, const LeafRules& rules, TranspositionTable* table);

#endif
