#ifndef SORVELT_CONSOLE_LINE_READER_H
#define SORVELT_CONSOLE_LINE_READER_H

#include <cstdint>
#include <cstdio>

// Reads one line, lower-cased, keeping at most size - 1 bytes and dropping the
// rest of the line. A line ends with a line feed (CR LF counts as one); a last
// line without one still counts. Returns false, with an empty buffer, when
// input has ended before any byte of a new line, or when reading failed
// (std::ferror tells the two apart; a line cut off by the failure is dropped).
bool ReadLine(FILE* in, char* buffer, int32_t size);

// The same on standard input, after flushing standard output so that a
// program driving us through pipes sees every prompt.
bool ReadLine(char* buffer, int32_t size);

#endif
