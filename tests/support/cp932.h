#ifndef SORVELT_TESTS_SUPPORT_CP932_H
#define SORVELT_TESTS_SUPPORT_CP932_H

#include <string>

// Conversions through the system's own tables (iconv, or Windows' code page
// functions); they throw when a byte sequence does not convert, so that a
// wrong byte cannot pass unnoticed.
std::string Cp932ToUtf8(const std::string& cp932);
std::string Utf8ToCp932(const std::string& utf8);

#endif
