/*
 * Walks the bytes one at a time, joins each lead byte to the byte after it and adds a space when
 * the pair is a disc. A pending lead byte stays in lead_ between calls, so pieces must come in
 * stream order.
 */
#include "console/disc_padding.h"

namespace {

// The two bytes of ● and ○ in code page 932.
constexpr unsigned char kDiscLead = 0x81;
constexpr unsigned char kBlackTrail = 0x9C;
constexpr unsigned char kWhiteTrail = 0x9B;

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace

size_t DiscPadding::Append(const char* bytes, size_t size, char* out) {
    size_t n = 0;
    for (size_t i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Tested before IsLeadByte, since 0x9C and 0x9B are also in the lead range: 81 9C comes
        // out as 81 9C 20.
        if (lead_ != 0) {
            out[n++] = static_cast<char>(lead_);
            out[n++] = static_cast<char>(b);
            if (lead_ == kDiscLead && (b == kBlackTrail || b == kWhiteTrail)) {
                out[n++] = ' ';
            }
            lead_ = 0;
        } else if (IsLeadByte(b)) {
            lead_ = b;
        } else {
            out[n++] = static_cast<char>(b);
        }
    }
    return n;
}

size_t DiscPadding::Finish(char* out) {
    if (lead_ == 0) {
        return 0;
    }
    out[0] = static_cast<char>(lead_);
    lead_ = 0;
    return 1;
}
