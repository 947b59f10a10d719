/*
 * Appends text, characters and numbers to a fixed buffer; bytes past kMaxAnswer are dropped, and
 * no terminator is written.
 */
#include "gtp/gtp_answer.h"

#include <cstdio>

void GtpAnswer::Append(const char* text) {
    while (*text != '\0') {
        Append(*text++);
    }
}

void GtpAnswer::Append(char c) {
    if (size_ < kMaxAnswer) {
        text_[size_++] = c;
    }
}

void GtpAnswer::AppendNumber(long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%lld", value);
    Append(digits);
}
