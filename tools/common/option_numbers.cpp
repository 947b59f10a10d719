/*
 * Parses option values strictly, leaving the result untouched on failure.
 */
#include "tools/common/option_numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool ParseWholeNumber(const char* text, int64_t low, int64_t high, int64_t* value) {
    // strtoll would skip leading spaces and take a plus sign, so the first character is checked
    // here.
    const char* digits = text[0] == '-' ? text + 1 : text;
    if (*digits < '0' || *digits > '9') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(text, &end, 10);
    // errno catches overflow, and `end` catches trailing text such as the x of 12x.
    if (errno != 0 || *end != '\0' || n < low || n > high) {
        return false;
    }
    *value = n;
    return true;
}

bool ParseSeconds(const char* text, double high, double* seconds) {
    if ((*text < '0' || *text > '9') && *text != '.') {
        return false;
    }
    char* end = nullptr;
    const double s = std::strtod(text, &end);
    // 1e999 becomes infinity and is refused here, as is a lone dot, where strtod stops at once.
    if (*end != '\0' || !std::isfinite(s) || s < kLeastSeconds || s > high) {
        return false;
    }
    *seconds = s;
    return true;
}
