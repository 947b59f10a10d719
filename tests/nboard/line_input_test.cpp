/*
 * Checks how ReadCommandLine cuts a stream into lines, through a temporary file that Lines fills,
 * rewinds and reads to its end. Each line becomes one string and each one over the limit becomes
 * "<long>", so a table of expected strings covers both the cutting and the recovery after a long
 * line.
 */
#include "nboard/line_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the reader makes of `bytes`, a line a string, "<long>" for one too
// long, up to the end.
std::vector<std::string> Lines(const std::string& bytes, size_t limit) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr) {
        return {};
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    std::vector<std::string> lines;
    std::string line;
    for (LineRead read; (read = ReadCommandLine(file, limit, &line)) != LineRead::kEnd;) {
        lines.push_back(read == LineRead::kTooLong ? "<long>" : line);
        EXPECT_TRUE(read == LineRead::kLine || line.empty()) << "a long line keeps nothing";
    }
    std::fclose(file);
    return lines;
}

TEST(NboardLineInput, LinesAreCutAtTheirLineFeedAndALongOneIsDropped) {
    // With a limit of 8, "12345678" is kept and "123456789" is long: the line feed does not count.
    // A carriage return before the line feed is dropped, and a last line without a line feed still
    // counts.
    const struct {
        const char* bytes;
        size_t limit;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 8, {}},
        {"ping 1\n", 8, {"ping 1"}},
        {"a\r\nbb\n\nlast", 8, {"a", "bb", "", "last"}},
        {"12345678\n", 8, {"12345678"}},
        {"123456789\nnext\n", 8, {"<long>", "next"}},
        {"123456789", 8, {"<long>"}},
        {"x\n123456789012345678901234567890\ny\n", 8, {"x", "<long>", "y"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(c.bytes, c.limit), c.lines) << c.bytes;
    }
}

TEST(NboardLineInput, TheLimitIsAMegabyteOfOneLine) {
    // "set game " has 9 characters, so the line is exactly kMaxCommandLine long; the y added below
    // is one too many.
    const std::string game = "set game " + std::string(kMaxCommandLine - 9, 'x');
    EXPECT_EQ(Lines(game + "\nping\n", kMaxCommandLine), (std::vector<std::string>{game, "ping"}));
    EXPECT_EQ(Lines(game + "y\nping\n", kMaxCommandLine),
              (std::vector<std::string>{"<long>", "ping"}));
}

}  // namespace
