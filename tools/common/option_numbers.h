#ifndef SORVELT_TOOLS_COMMON_OPTION_NUMBERS_H
#define SORVELT_TOOLS_COMMON_OPTION_NUMBERS_H

#include <cstdint>

// A whole number in decimal digits (a leading - allowed) within [low, high];
// false for anything else: an empty text, other characters, out of range.
bool ParseWholeNumber(const char* text, int64_t low, int64_t high, int64_t* value);

// A number of seconds above 0 and at most `high`, such as 2 or 0.5.
bool ParseSeconds(const char* text, double high, double* seconds);

#endif
