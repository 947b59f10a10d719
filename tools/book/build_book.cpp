// Builds the opening book by deviation from the learnt player's lines, or
// describes one.
#include <cstdio>
#include <string>

#include "ai/search/position_line.h"
#include "tools/book/book_file.h"
#include "tools/book/book_info.h"
#include "tools/book/book_options.h"
#include "tools/book/book_run.h"
#include "tools/common/output_check.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"

namespace {

constexpr const char* kTool = "build_book";

// Prints the book's summary and, with --position, that position's entry. The position is parsed
// before the book is read, so a mistyped one fails at once.
int Describe(const BookOptions& o) {
    OpeningBook book;
    std::string error;
    PositionLine position;
    if (!o.position.empty() && !ParsePositionLine(o.position, &position, &error)) {
        std::fprintf(stderr, "%s: --position: %s\n", kTool, error.c_str());
        return kToolUsage;
    }
    // A missing file loads as an empty book, which suits a build but not a description, so opening
    // it first turns that case into an error.
    FILE* f = std::fopen(o.info.c_str(), "rb");
    if (f == nullptr) {
        std::fprintf(stderr, "%s: %s: cannot be opened\n", kTool, o.info.c_str());
        return kToolUsage;
    }
    std::fclose(f);
    if (!LoadBookFile(o.info, &book, &error)) {
        std::fprintf(stderr, "%s: %s\n", kTool, error.c_str());
        return kToolUsage;
    }
    // The size in bytes is worked out from the number of entries, not asked of the file.
    std::fputs(DescribeBook(book, kBookHeaderBytes + kBookEntryBytes * book.Size()).c_str(),
               stdout);
    if (!o.position.empty()) {
        std::fputs(DescribePosition(book, position).c_str(), stdout);
    }
    // Output is buffered, so a failed write may show only at this flush.
    return CheckPrinted(kTool);
}

}  // namespace

int main(int argc, char** argv) {
    BookOptions o;
    int status = kToolDone;
    if (!StartTool(argc, argv, kTool, BookUsage(), ParseBookOptions, &o, &status)) {
        return status;
    }
    // Describing only reads the book, so it returns before the check that the book file can be
    // written.
    if (!o.info.empty()) {
        return Describe(o);
    }
    // Made before the search starts, so that an unwritable book file is not discovered after the
    // first chunk.
    status = CheckOutputs(kTool, {o.book.c_str()});
    if (status != kToolDone) {
        return status;
    }
    return RunBook(o, IsTerminal(stderr));
}
