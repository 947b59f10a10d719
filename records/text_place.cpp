/*
 * Words places and characters of a text record for error messages. PlaceIn counts newlines up to
 * an offset, and both quoting functions rely on Printable, so a control byte or one beyond ASCII
 * comes out as a hex number.
 */
#include "records/text_place.h"

#include <cstdio>

std::string PlaceIn(const std::string& text, size_t offset) {
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

bool Printable(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f;
}

std::string QuotedChar(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (Printable(c) || c == ' ') {
        return std::string("'") + c + "'";
    }
    char number[16];
    std::snprintf(number, sizeof number, "byte 0x%02x", byte);
    return number;
}

std::string QuotedText(const std::string& text) {
    constexpr size_t kShown = 24;
    std::string quoted = "'";
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        if (Printable(text[i]) || text[i] == ' ') {
            quoted += text[i];
        } else {
            char number[8];
            // Without the cast a negative char would widen to eight hex digits instead of two.
            std::snprintf(number, sizeof number, "\\x%02x", static_cast<unsigned char>(text[i]));
            quoted += number;
        }
    }
    return quoted + (text.size() > kShown ? "...'" : "'");
}
