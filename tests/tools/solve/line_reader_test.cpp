/*
 * Runs LineReader over byte strings and compares everything it returns with a list written by
 * hand. ReadAll turns each call into a short text, so one comparison covers the kind of result,
 * the line number, the content and the order.
 */
#include "tools/solve/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/byte_stream.h"

namespace {

// What the reader gave, call by call: L for a line (then its text), T for
// a line too long, E for the end, each with the line number.
std::vector<std::string> ReadAll(const std::string& bytes, size_t limit) {
    FILE* in = InputStream(bytes);
    LineReader reader(in, limit);
    std::vector<std::string> calls;
    for (;;) {
        std::string line;
        const LineRead read = reader.Next(&line);
        const std::string number = std::to_string(reader.LineNumber());
        if (read == LineRead::kEnd) {
            calls.push_back("E" + number);
            break;
        }
        // A failed read matches no expected list, so it shows up as a difference instead of
        // looping for ever.
        if (read == LineRead::kFailed) {
            calls.push_back("failed");
            break;
        }
        calls.push_back((read == LineRead::kTooLong ? "T" : "L") + number + ":" + line);
    }
    std::fclose(in);
    return calls;
}

// The limit is 4 bytes and leaves the line feed out: "abcd" fits, "abcde" does not. A line too
// long gives no text, is skipped to its line feed and still counts, so the line after it is L2.
// The end repeats the number of the last line, 0 if there was none. The row with a zero byte gives
// its lengths, since a plain literal would stop at that byte.
TEST(LineReader, HoldsEachLineUpToItsLimit) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> calls;
    } table[] = {
        {"nothing", "", {"E0"}},
        {"a last line without a line feed", "ab\ncd", {"L1:ab", "L2:cd", "E2"}},
        {"blank lines and a carriage return", "\n\r\n\n", {"L1:", "L2:\r", "L3:", "E3"}},
        {"exactly the limit", "abcd\n", {"L1:abcd", "E1"}},
        {"one byte more, then a line", "abcde\nxy\n", {"T1:", "L2:xy", "E2"}},
        {"far more, to the end", std::string(10000, 'z'), {"T1:", "E1"}},
        {"two too long in a row", "abcdefg\nhijklmn\nop", {"T1:", "T2:", "L3:op", "E3"}},
        {"a zero byte is a byte", std::string("a\0b\n", 4), {std::string("L1:a\0b", 6), "E1"}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(ReadAll(row.bytes, 4), row.calls) << row.what;
    }
}

TEST(LineReader, TheLimitOfTheToolIsFourKibibytes) {
    const std::string longest(kMaxLineBytes, 'x');
    EXPECT_EQ(ReadAll(longest + "\n", kMaxLineBytes),
              (std::vector<std::string>{"L1:" + longest, "E1"}));
    // One byte over the limit gives a single T, not a second line made of the rest.
    EXPECT_EQ(ReadAll(longest + "x\n", kMaxLineBytes), (std::vector<std::string>{"T1:", "E1"}));
}

}  // namespace
