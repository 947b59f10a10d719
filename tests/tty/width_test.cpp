#include <gtest/gtest.h>

#include <string>

#include "tty/report_filter.h"
#include "tty/width_padding.h"

namespace {

TEST(AppendPadded, OneSpaceBehindEachDiscAndNothingElse) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"●", "● "},
        {"○○", "○ ○ "},
        {"４　　＋○●　　　\n", "４　　＋○ ● 　　　\n"},
        {"● 2 / ○ 2\n", "●  2 / ○  2\n"},
        {"1 : ●人間 vs ○AI\n", "1 : ● 人間 vs ○ AI\n"},
        // Neighbours in the same block of code points stay as they are.
        {"◎◯◆", "◎◯◆"},
        {"　ＡＢＣ＋", "　ＡＢＣ＋"},
    };
    for (const Case& c : cases) {
        std::string out = "kept:";
        AppendPadded(c.in, &out);
        EXPECT_EQ(out, "kept:" + c.out) << c.in;
    }
}

TEST(ReportFilter, TakesOutCompleteCursorReportsAndKeepsWhatWasTyped) {
    struct Case {
        std::string bytes;
        int column;
        std::string typed;
    };
    const Case cases[] = {
        {"\x1b[7;2R", 2, ""},
        {"3\n", 0, "3\n"},
        {"\x1b[12;3R", 3, ""},
        {"\x1b[1;80R", 80, ""},
        {"ab\x1b[A\x1b[3;3R", 3, "ab\x1b[A"},  // keys typed before the report
        {"\x1b[12;3R3\n", 3, "3\n"},           // a late report, then a line
        {"3\x1b[7;2Rd3\n", 2, "3d3\n"},
        {"\x1b[7;2", 0, "\x1b[7;2"},  // held back until the input ends
        {"\x1b[;2R", 0, "\x1b[;2R"},
        {"\x1b[7R", 0, "\x1b[7R"},
        {"\x1b[7;R", 0, "\x1b[7;R"},
        {"\x1b\x1b[7;2R", 2, "\x1b"},
        {"\x1b"
         "7;2R",
         0,
         "\x1b"
         "7;2R"},
        {"\x1b[1234567;1234567R", 0, "\x1b[1234567;1234567R"},  // too long for an answer
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        // Whole, and in two pieces at every place.
        for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            ReportFilter filter;
            std::string typed = "kept:";
            const int first = filter.Filter(c.bytes.data(), cut, &typed);
            const int second = filter.Filter(c.bytes.data() + cut, c.bytes.size() - cut, &typed);
            filter.Finish(&typed);
            EXPECT_EQ(second != 0 ? second : first, c.column)
                << c.bytes.substr(1) << " cut " << cut;
            EXPECT_EQ(typed, "kept:" + c.typed) << c.bytes.substr(1) << " cut " << cut;
        }
    }
}

}  // namespace
