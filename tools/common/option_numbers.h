#ifndef SORVELT_TOOLS_COMMON_OPTION_NUMBERS_H
#define SORVELT_TOOLS_COMMON_OPTION_NUMBERS_H

#include <cstdint>

// A whole number in decimal digits (a leading - allowed) within [low, high];
// false for anything else: an empty text, other characters, out of range.
bool ParseWholeNumber(const char* text, int64_t low, int64_t high, int64_t* value);

// The least number of seconds a clock can be given: its step, a
// microsecond. Less would round to a budget of 0, which means no limit.
constexpr double kLeastSeconds = 1e-6;

// A number of seconds from kLeastSeconds to `high`, such as 2 or 0.5.
bool ParseSeconds(const char* text, double high, double* seconds);

#endif
