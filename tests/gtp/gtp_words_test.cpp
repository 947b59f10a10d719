// The words of a command line and the words of each kind.
#include "gtp/gtp_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GtpWords, SplitsAtBlanksAndTellsTooMany) {
    char line[] = "  play  b   d3 ";
    const GtpWords words = SplitWords(line);
    ASSERT_EQ(words.count, 3);
    EXPECT_STREQ(words.word[0], "play");
    EXPECT_STREQ(words.word[2], "d3");
    EXPECT_FALSE(words.tooMany);
    // Dropping one word moves the others down, so "b" becomes word 0 and the count falls from 3 to
    // 2.
    const GtpWords rest = WordsFrom(words, 1);
    ASSERT_EQ(rest.count, 2);
    EXPECT_STREQ(rest.word[0], "b");

    char blank[] = "   ";
    EXPECT_EQ(SplitWords(blank).count, 0);
    // Nine words exceed the limit: the count stops at kMaxWords and the flag reports the excess.
    // The flag must survive WordsFrom, so that code looking only at the arguments still learns of
    // it.
    char many[] = "1 2 3 4 5 6 7 8 9";
    const GtpWords cut = SplitWords(many);
    EXPECT_EQ(cut.count, GtpWords::kMaxWords);
    EXPECT_TRUE(cut.tooMany);
    EXPECT_TRUE(WordsFrom(cut, 2).tooMany);
}

TEST(GtpWords, ReadsEachKindAndRefusesTheRest) {
    Disc colour = EMPTY;
    EXPECT_TRUE(ParseColour("WHITE", &colour));
    EXPECT_EQ(colour, WHITE);
    EXPECT_FALSE(ParseColour("bl", &colour));

    Position pos;
    bool isPass = false;
    // Coordinates count from zero, so column H and row 8 both become 7.
    EXPECT_TRUE(ParseVertex("H8", &pos, &isPass));
    EXPECT_EQ(pos.x, 7);
    EXPECT_EQ(pos.y, 7);
    EXPECT_FALSE(isPass);
    EXPECT_TRUE(ParseVertex("Pass", &pos, &isPass));
    EXPECT_TRUE(isPass);
    // These cover a column past h, rows 9 and 0, a missing row, and "a10", which must not be read
    // as a1 with a digit left over.
    for (const char* off : {"i1", "a9", "a0", "a", "a10"}) {
        EXPECT_FALSE(ParseVertex(off, &pos, &isPass)) << off;
    }

    int64_t n = 0;
    EXPECT_TRUE(ParseCount("19", 19, &n));
    EXPECT_EQ(n, 19);
    // The limit is inclusive: 19 was read above, and 20 is one too many.
    for (const char* bad : {"20", "", "-1", "1x"}) {
        EXPECT_FALSE(ParseCount(bad, 19, &n)) << bad;
    }

    // Fractions become whole microseconds, so 2.25 gives 2250000. The largest accepted value is
    // 100000000 seconds; one second more is refused.
    const struct {
        const char* word;
        bool read;
        int64_t micros;
    } seconds[] = {
        {"2.25", true, 2250000}, {"0", true, 0},    {"100000000", true, 100000000000000},
        {".5", false, 0},        {"1.", false, 0},  {"100000001", false, 0},
        {"1.2.3", false, 0},     {"1e3", false, 0},
    };
    for (const auto& row : seconds) {
        int64_t micros = -1;
        EXPECT_EQ(ParseSeconds(row.word, &micros), row.read) << row.word;
        if (row.read) {
            EXPECT_EQ(micros, row.micros) << row.word;
        }
    }

    // A trailing point is accepted here, though ParseSeconds refuses "1.".
    for (const char* komi : {"6.5", "-7", "+0.5", "5."}) {
        EXPECT_TRUE(IsDecimal(komi)) << komi;
    }
    for (const char* not_komi : {"", "-", ".", "1.2.3", "x"}) {
        EXPECT_FALSE(IsDecimal(not_komi)) << not_komi;
    }
}

}  // namespace
