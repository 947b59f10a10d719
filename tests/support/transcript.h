#ifndef SORVELT_TESTS_SUPPORT_TRANSCRIPT_H
#define SORVELT_TESTS_SUPPORT_TRANSCRIPT_H

#include <string>

// A transcript of the program (tests/e2e/transcripts), read from a file that
// says:
//   # comments
//   status: N          (the value main returns; -9 is 247 to the shell)
//   input:
//   one line of input per line; \r is a carriage return, \xHH the byte
//   of two hex digits, \c at the end of the last line leaves its line
//   feed off
//   output:
//   the expected output, to the end of the file
struct Transcript {
    int status = 0;
    std::string input;   // the bytes, escapes resolved
    std::string output;  // in UTF-8, as written
};

// Throws on a file that is not a transcript.
Transcript LoadTranscript(const std::string& path);

// The first line where the two texts differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual);

#endif
