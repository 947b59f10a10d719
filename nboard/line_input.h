#ifndef SORVELT_NBOARD_LINE_INPUT_H
#define SORVELT_NBOARD_LINE_INPUT_H

#include <cstddef>
#include <cstdio>
#include <string>

// The longest command line kept, line feed excluded: a whole game's GGF is
// a few kilobytes, so this is room for any game with every field a GUI adds.
constexpr size_t kMaxCommandLine = 1 << 20;

enum class LineRead {
    kLine,     // a line, its line feed and a carriage return before it cut off
    kTooLong,  // longer than the limit: read to its end, nothing of it kept
    kEnd,      // the input ended (or failed) before a new line began
};

// One line of `file`; a last line without a line feed still counts.
LineRead ReadCommandLine(std::FILE* file, size_t limit, std::string* line);

#endif
