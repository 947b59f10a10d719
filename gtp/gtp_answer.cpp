/*
 * Builds answers in a fixed buffer: all text, numbers included, goes through the Append of one
 * char, which alone checks the room. FrameAnswer clears its target before it copies the text, so
 * the two must be different objects.
 */
#include "gtp/gtp_answer.h"

#include <cmath>
#include <cstdio>

void GtpAnswer::Append(const char* text) {
    while (*text != '\0') {
        Append(*text++);
    }
}

void GtpAnswer::Append(char c) {
    // Bytes past the end are dropped without a sign. No closing zero is written, so readers must
    // go by size().
    if (size_ < kMaxAnswer) {
        text_[size_++] = c;
    }
}

void GtpAnswer::AppendNumber(long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%lld", value);
    Append(digits);
}

void GtpAnswer::AppendHundredths(double value) {
    char digits[32];
    // For -0.004 the rounded hundredths are -0, which equals 0, so a plain 0.0 is printed; -0.006
    // rounds to -1 and prints as -0.01.
    std::snprintf(digits, sizeof digits, "%.2f", std::round(value * 100) == 0 ? 0.0 : value);
    Append(digits);
}

void FrameAnswer(bool success, const int64_t* id, const GtpAnswer& text, GtpAnswer* answer) {
    answer->Clear();
    answer->Append(success ? '=' : '?');
    if (id != nullptr) {
        answer->AppendNumber(*id);
    }
    answer->Append(' ');
    for (size_t i = 0; i < text.size(); ++i) {
        answer->Append(text.data()[i]);
    }
    answer->Append("\n\n");
}
