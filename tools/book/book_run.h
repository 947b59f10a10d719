#ifndef SORVELT_TOOLS_BOOK_BOOK_RUN_H
#define SORVELT_TOOLS_BOOK_BOOK_RUN_H

#include "tools/book/book_options.h"

// The builder's run on the book file of the options: what it holds read
// (a missing file is an empty book), a game's line added with --add, then
// rounds of valuing the leaves, a chunk at a time on the threads with the
// file rewritten after each, and growing the book by deviation, until a
// round adds nothing. One line a round on standard output; with
// `progress`, a progress line on standard error. A status of
// tool_status.h: kToolStopped after --stop-after leaves.
int RunBook(const BookOptions& o, bool progress);

#endif
