#ifndef SORVELT_TESTS_CONSOLE_READ_LINES_H
#define SORVELT_TESTS_CONSOLE_READ_LINES_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/line_reader.h"

// The lines ReadLine gives from the stream with a 16-byte buffer, as the
// console reads them, until it reports false (which must leave the buffer
// empty). The stream stays open for the caller to inspect.
inline std::vector<std::string> ReadLines(FILE* in) {
    std::vector<std::string> lines;
    char buffer[16];
    for (int guard = 0; guard < 100; ++guard) {
        std::memset(buffer, 'Z', sizeof buffer);
        if (!ReadLine(in, buffer, sizeof buffer)) {
            EXPECT_STREQ(buffer, "");
            break;
        }
        lines.emplace_back(buffer);
    }
    return lines;
}

#endif
