#ifndef SORVELT_TOOLS_BOOK_BOOK_FILE_H
#define SORVELT_TOOLS_BOOK_BOOK_FILE_H

#include <string>

#include "ai/search/opening_book.h"

// A book on disk. A missing file reads as an empty book (a run's first
// start); any other fault, with a sentence in *error, as none.
bool LoadBookFile(const std::string& path, OpeningBook* book, std::string* error);

// Written to a temporary name beside it and renamed, so that a run killed
// while writing leaves the book it had; false, with the system's reason in
// errno, when it cannot be.
bool SaveBookFile(const std::string& path, const OpeningBook& book);

#endif
