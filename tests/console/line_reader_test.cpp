/*
 * Feeds byte strings through the line reader and compares the lines that come back, covering
 * lower-casing, the length limit, and how lines and input end. Most cases share one helper, which
 * opens a stream, collects lines through a 16-byte buffer and closes it. The last case calls the
 * reader directly, since it needs smaller buffers.
 */
#include "console/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/console/read_lines.h"
#include "tests/support/console_run.h"

namespace {

// Reads lines from the bytes until ReadLine reports the end.
std::vector<std::string> ReadAll(const std::string& bytes) {
    FILE* in = InputStream(bytes);
    std::vector<std::string> lines = ReadLines(in);
    std::fclose(in);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(ReadLine, LowerCasesOnlyAsciiCapitals) {
    EXPECT_EQ(ReadAll("D3\nUNDO\n"), (Lines{"d3", "undo"}));
    // Bytes of a double-byte character (here 0x82 0x60) pass unchanged.
    EXPECT_EQ(ReadAll("\x82\x60Z@[\n"), (Lines{"\x82\x60z@["}));
}

// Sixteen bytes of buffer hold fifteen and the terminator; the sixteenth byte, p, must not open
// the next line.
TEST(ReadLine, KeepsAtMostFifteenBytesAndDropsTheRest) {
    const std::string fifteen = "abcdefghijklmno";
    EXPECT_EQ(ReadAll(fifteen + "\n"), Lines{fifteen});
    EXPECT_EQ(ReadAll(fifteen + "p\nnext\n"), (Lines{fifteen, "next"}));
    EXPECT_EQ(ReadAll(fifteen + "pqrstuvwxyz0123456789\nr\n"), (Lines{fifteen, "r"}));
}

TEST(ReadLine, EmptyLinesAndLeadingSpacesAreLines) {
    EXPECT_EQ(ReadAll("\n\n 2\n"), (Lines{"", "", " 2"}));
}

TEST(ReadLine, LastLineWithoutLineFeedCounts) {
    EXPECT_EQ(ReadAll("1\nd3"), (Lines{"1", "d3"}));
}

TEST(ReadLine, ReportsTheEndOfInputWithoutLooping) {
    EXPECT_EQ(ReadAll(""), Lines{});
    EXPECT_EQ(ReadAll("u\n"), Lines{"u"});
}

TEST(ReadLine, CarriageReturnBeforeLineFeedEndsTheLine) {
    EXPECT_EQ(ReadAll("3\r\nd3\r\n\r\n"), (Lines{"3", "d3", ""}));
    // A lone carriage return is an ordinary byte.
    EXPECT_EQ(ReadAll("a\rb\n"), (Lines{"a\rb"}));
}

// One byte has room only for the terminator, yet xyz is consumed whole, so the next call gets q.
TEST(ReadLine, TinyBuffer) {
    FILE* in = InputStream("xyz\nq\n");
    char buffer[1] = {'Z'};
    ASSERT_TRUE(ReadLine(in, buffer, 1));
    EXPECT_EQ(buffer[0], '\0');
    char two[2];
    ASSERT_TRUE(ReadLine(in, two, 2));
    EXPECT_STREQ(two, "q");
    std::fclose(in);
}

}  // namespace
