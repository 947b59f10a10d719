/*
 * Each conversion goes through UTF-16 in two steps, ToWide and then FromWide, and each step calls
 * the Windows function twice: once with no buffer, to learn the size and catch text that does not
 * convert, and once to fill a string of that size.
 */
#include "tests/support/cp932.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace {

constexpr UINT kShiftJis = 932;

std::wstring ToWide(UINT codePage, const std::string& text, const char* what) {
    // Windows reports failure for a length of 0, so empty text would be taken for invalid text
    // below.
    if (text.empty()) {
        return std::wstring();
    }
    const int size = static_cast<int>(text.size());
    const int wideSize =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wideSize == 0) {
        throw std::runtime_error(std::string("invalid ") + what + " text");
    }
    std::wstring wide(static_cast<size_t>(wideSize), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], wideSize);
    return wide;
}

// Code page 932 takes no error flag; a character it lacks shows as the
// default character, which is the failure.
std::string FromWide(UINT codePage, const std::wstring& wide, const char* what) {
    if (wide.empty()) {
        return std::string();
    }
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL defaulted = FALSE;
    // Windows requires a null pointer here for UTF-8 and fails the call otherwise; `defaulted`
    // then stays FALSE, and a size of 0 alone tells of the failure.
    BOOL* usedDefault = utf8 ? nullptr : &defaulted;
    const int size = static_cast<int>(wide.size());
    const int bytes =
        WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefault);
    if (bytes == 0 || defaulted) {
        throw std::runtime_error(std::string("text without a form in ") + what);
    }
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, &text[0], bytes, nullptr, nullptr);
    return text;
}

}  // namespace

std::string Cp932ToUtf8(const std::string& cp932) {
    return FromWide(CP_UTF8, ToWide(kShiftJis, cp932, "CP932"), "UTF-8");
}
std::string Utf8ToCp932(const std::string& utf8) {
    return FromWide(kShiftJis, ToWide(CP_UTF8, utf8, "UTF-8"), "CP932");
}
