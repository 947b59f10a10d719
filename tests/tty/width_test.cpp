#include <gtest/gtest.h>

#include <string>

#include "tty/width_padding.h"
#include "tty/width_probe.h"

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

TEST(ReportedColumn, ReadsOnlyACompleteCursorReport) {
    struct Case {
        std::string bytes;
        int column;
    };
    const Case cases[] = {
        {"\x1b[7;2R", 2},
        {"\x1b[12;3R", 3},
        {"\x1b[1;80R", 80},
        {"ab\x1b[A\x1b[3;3R", 3},  // a key typed before the report
        {"\x1b[7;2", 0},           // not complete yet
        {"\x1b[;2R", 0},
        {"\x1b[7R", 0},
        {"\x1b[7;R", 0},
        {"\x1b"
         "7;2R",
         0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportedColumn(c.bytes), c.column) << c.bytes.substr(1);
    }
}

}  // namespace
