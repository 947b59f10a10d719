#ifndef SORVELT_TOOLS_SOLVE_LINE_READER_H
#define SORVELT_TOOLS_SOLVE_LINE_READER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// A position line is 66 bytes; this leaves room for comments, and a line
// that never ends (a device, a binary file) costs no more memory than this.
constexpr size_t kMaxLineBytes = 4096;

enum class LineRead {
    kLine,     // a line, without its line feed
    kTooLong,  // more than the limit before the line feed: reported at once,
               // and the rest of it is skipped by the next call
    kEnd,      // the input ended before a new line began
    kFailed,   // reading failed (errno says why); a line cut off is dropped
};

// Lines of a stream, each held only up to the limit. A last line without a
// line feed still counts; a carriage return is left for the parser.
class LineReader {
  public:
    explicit LineReader(FILE* in, size_t limit = kMaxLineBytes) : in_(in), limit_(limit) {}

    LineRead Next(std::string* line);
    // The number of the line last returned (or skipped), from 1.
    int64_t LineNumber() const { return lineNumber_; }

  private:
    FILE* in_;
    size_t limit_;
    int64_t lineNumber_ = 0;
    bool skipping_ = false;
};

#endif
