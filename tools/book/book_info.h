#ifndef SORVELT_TOOLS_BOOK_BOOK_INFO_H
#define SORVELT_TOOLS_BOOK_BOOK_INFO_H

#include <cstddef>
#include <string>

#include "ai/search/opening_book.h"
#include "ai/search/position_line.h"

// What a book holds, as build_book --info prints it: its size, its
// entries of each kind and its deepest ply (the discs on the board less
// the four of the start), every line ended.
std::string DescribeBook(const OpeningBook& book, size_t bytes);

// The position's entry and its moves in the book, best first, values in
// discs for the side to move; a line that says so when the book lacks it.
std::string DescribePosition(const OpeningBook& book, const PositionLine& position);

#endif
