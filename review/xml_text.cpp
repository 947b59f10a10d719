/*
 * Makes any bytes fit to stand in an XML document. XmlText walks the input one code point at a
 * time: NextCodePoint decodes strictly and moves the position on, then a switch writes a
 * reference, a space, or the character again through AppendUtf8. Bytes that are not UTF-8 and
 * characters that are unwanted end up as the same replacement character, so the output is
 * well-formed UTF-8 whatever comes in.
 */
#include "review/xml_text.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at text[*at], moving *at past it; kReplacement
// and one byte for a byte that begins no well-formed sequence.
char32_t NextCodePoint(const std::string& text, std::size_t* at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(*at);
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++*at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // The lead bytes C0 and C1 are left out above, since they could only begin overlong forms
        // of ASCII.
        length = 2;
        code = lead & 0x1F;
        // The smallest code point that needs this length; the check after decoding refuses
        // anything below it as overlong.
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        ++*at;
        return kReplacement;
    }
    // The text ends inside the sequence. This check must come before the loop, which reads the
    // later bytes without one.
    if (*at + length > text.size()) {
        ++*at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(*at + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is given up, so the next byte gets its own try: E2 41 yields the
            // replacement and then "A".
            ++*at;
            return kReplacement;
        }
        // Each later byte adds six bits: E2 80 94 grows from 2 to 80 and then to 2014, all in
        // hexadecimal.
        code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 would decode to 0), values past the end of Unicode, and the
    // surrogates, which UTF-8 may not hold.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++*at;
        return kReplacement;
    }
    *at += length;
    return code;
}

// Does not check its argument; the caller passes only what NextCodePoint returned or kReplacement.
void AppendUtf8(char32_t code, std::string* out) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string XmlText(const std::string& text) {
    std::string out;
    // Only a first guess, as references and replacements can be longer than what they stand for.
    out.reserve(text.size());
    // No step here: NextCodePoint moves the position by at least one byte on every path, which
    // also ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = NextCodePoint(text, &at);
        switch (code) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            // Must be caught before the default case, where they would count as control characters
            // and be replaced.
            case '\t':
            case '\n':
            case '\r':
                out += ' ';
                break;
            default:
                // XML 1.0 cannot hold the C0 controls nor the two
                // noncharacters at the end of the first plane; DEL and the
                // C1 controls it holds, but no title means them.
                const bool unheld = code < 0x20 || (code >= 0x7F && code <= 0x9F) ||
                                    code == 0xFFFE || code == 0xFFFF;
                AppendUtf8(unheld ? kReplacement : code, &out);
                break;
        }
    }
    return out;
}
