#ifndef SORVELT_GTP_GTP_WORDS_H
#define SORVELT_GTP_GTP_WORDS_H

#include <cstdint>

#include "engine/types.h"

// The words of one command line, at most kMaxWords of them.
struct GtpWords {
    static constexpr int kMaxWords = 8;
    int count = 0;
    bool tooMany = false;
    const char* word[kMaxWords] = {};
};

// Cuts the line into words at the blanks, in place.
GtpWords SplitWords(char* line);

// The words from `first` on.
GtpWords WordsFrom(const GtpWords& words, int first);

bool EqualsIgnoringCase(const char* word, const char* lowerCase);

// b, w, black or white, in either case.
bool ParseColour(const char* word, Disc* colour);

// A square a1..h8 in either case; *isPass for kPassVertex.
constexpr const char* kPassVertex = "pass";
bool ParseVertex(const char* word, Position* pos, bool* isPass);

// Digits only, at most `limit`.
bool ParseCount(const char* word, int64_t limit, int64_t* value);

// Whole or fractional seconds (digits, a point, digits), as microseconds, at
// most kMaxSeconds whole ones.
constexpr int64_t kMaxSeconds = 100000000;
bool ParseSeconds(const char* word, int64_t* micros);

// A number as komi is given: a sign, digits, a point and digits.
bool IsDecimal(const char* word);

#endif
