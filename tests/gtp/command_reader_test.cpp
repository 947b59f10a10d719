// The command reader on bytes that a controller, or anything else, may send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gtp/command_reader.h"

namespace {

// The bytes, then the end of input or a read failure.
class ScriptedSource final : public ByteSource {
  public:
    ScriptedSource(const std::string& bytes, bool fails) : bytes_(bytes), fails_(fails) {}
    int Next() override {
        if (next_ < bytes_.size()) {
            return static_cast<unsigned char>(bytes_[next_++]);
        }
        ++readsPastEnd;
        return fails_ ? kFailed : kEnd;
    }
    int readsPastEnd = 0;

  private:
    std::string bytes_;
    bool fails_;
    size_t next_ = 0;
};

// Every line read, "<long>" after one that was too long, and how it ended.
std::string ReadAll(const std::string& bytes, bool fails = false) {
    ScriptedSource source(bytes, fails);
    CommandReader reader(&source);
    std::string lines;
    for (;;) {
        const ReadResult result = reader.Read();
        if (result != ReadResult::kLine) {
            return lines + (result == ReadResult::kEnd ? "<end>" : "<failed>");
        }
        lines += std::string("[") + reader.line() + "]" + (reader.tooLong() ? "<long>" : "");
    }
}

TEST(GtpCommandReader, CleansLinesAsTheProtocolSays) {
    const struct {
        std::string bytes;
        std::string lines;
    } cases[] = {
        {"", "<end>"},
        {"name\n", "[name]<end>"},
        {"name", "[name]<end>"},
        {"name\r\nversion\r\n", "[name][version]<end>"},
        {"\n  \n\t\n# all comment\nplay b\td3 # why\n", "[play b d3 ]<end>"},
        {std::string("na\0me\x01\x7f\n", 9), "[name]<end>"},
        {"\xe9\x8c\xaf\n", "[\xe9\x8c\xaf]<end>"},
        {"boardsize 8\n\x1a", "[boardsize 8]<end>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.bytes;
    }
}

TEST(GtpCommandReader, RefusesALongLineKeepingOnlyItsStartAndReadsOn) {
    const std::string exact(kMaxCommandLine, 'a');
    EXPECT_EQ(ReadAll(exact + "\nname\n"), "[" + exact + "][name]<end>");
    // A line of 100 times the limit, then one more: the first is cut at the
    // limit and the next line is read whole.
    const std::string huge(100 * kMaxCommandLine, 'b');
    EXPECT_EQ(ReadAll("12 " + huge + "\nname\n"),
              "[12 " + huge.substr(0, kMaxCommandLine - 3) + "]<long>[name]<end>");
    EXPECT_EQ(ReadAll(huge), "[" + huge.substr(0, kMaxCommandLine) + "]<long><end>");
    // Even a comment counts: the line is refused, not passed on blank.
    EXPECT_EQ(ReadAll("#" + huge + "\n"), "[]<long><end>");
}

TEST(GtpCommandReader, TellsAFailedReadFromTheEnd) {
    EXPECT_EQ(ReadAll("name\nver", true), "[name]<failed>");
    EXPECT_EQ(ReadAll("", true), "<failed>");
}

TEST(GtpCommandReader, AsksNoMoreAfterTheEnd) {
    ScriptedSource source("name\n", false);
    CommandReader reader(&source);
    EXPECT_EQ(reader.Read(), ReadResult::kLine);
    EXPECT_EQ(reader.Read(), ReadResult::kEnd);
    EXPECT_EQ(source.readsPastEnd, 1);
}

}  // namespace
