#ifndef SORVELT_TOOLS_BOOK_BOOK_GROWTH_H
#define SORVELT_TOOLS_BOOK_BOOK_GROWTH_H

#include <cstddef>
#include <vector>

#include "ai/search/bitboard.h"
#include "tools/book/book_tree.h"

// How far the book grows by deviation from the learnt player's lines.
struct GrowthRules {
    int plies = 16;  // from the root
    // In hundredths of a disc: a move's value below the best, and the sum of
    // those along a line.
    int error = 200;
    int lineError = 400;
};

// One round: from the root, every move within the rules is followed
// through the interior positions (each position by the least error of the
// lines that reach it), and every valued leaf so reached, short of the
// plies, is expanded; returns how many were. The tree must have no pending
// leaf, so that every interior position's children are valued. A missing
// root is added as a leaf to value.
size_t GrowRound(const GrowthRules& rules, const Bitboard& root, BookTree* tree);

// A game's line: each of its positions before the last, to the plies, is
// expanded, so that the whole line lies in the book with the moves that
// leave it; returns how many positions were expanded.
size_t AddLine(const std::vector<Bitboard>& line, int plies, BookTree* tree);

#endif
