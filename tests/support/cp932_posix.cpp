/*
 * Both conversions are one iconv call over the whole text, with only the encoding names swapped,
 * and anything short of a complete conversion throws.
 */
#include "tests/support/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace {

std::string Convert(const char* to, const char* from, const std::string& text) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    std::vector<char> in(text.begin(), text.end());
    // Four bytes for each input byte plus 16 leave room to spare: a one-byte half-width katakana
    // becomes three bytes of UTF-8, so one call is enough.
    std::vector<char> out(text.size() * 4 + 16);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0) {
        throw std::runtime_error(std::string("invalid ") + from + " text");
    }
    return std::string(out.data(), out.size() - outLeft);
}

}  // namespace

std::string Cp932ToUtf8(const std::string& cp932) {
    return Convert("UTF-8", "CP932", cp932);
}
std::string Utf8ToCp932(const std::string& utf8) {
    return Convert("CP932", "UTF-8", utf8);
}
