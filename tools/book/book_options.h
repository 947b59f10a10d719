#ifndef SORVELT_TOOLS_BOOK_BOOK_OPTIONS_H
#define SORVELT_TOOLS_BOOK_BOOK_OPTIONS_H

#include <string>

#include "tools/book/book_growth.h"
#include "tools/book/book_leaf.h"
#include "tools/common/tool_usage.h"

// What build_book was asked to do.
struct BookOptions {
    std::string book = "book.bin";  // the state of the run and its output
    GrowthRules growth;
    LeafRules leaf;
    int threads = 0;       // 0: one a core
    int chunk = 256;       // leaves valued between two writes of the book
    int stopAfter = 0;     // leaves; 0 never
    std::string add;       // a game record whose line to add
    std::string info;      // a book to describe instead of building
    std::string position;  // with info: a position line whose moves to show
};

// kRefused, with the reason in *error, when an option is unknown, lacks its
// value or is not a whole number in its range.
ToolRequest ParseBookOptions(int argc, char** argv, BookOptions* o, std::string* error);

// The usage text, every line ended.
const char* BookUsage();

#endif
