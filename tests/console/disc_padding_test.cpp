#include "console/disc_padding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cp932.h"

namespace {

std::string Padded(const std::string& cp932, size_t cut) {
    DiscPadding padding;
    std::vector<char> out(DiscPadding::Room(cp932.size()) * 2);
    size_t n = padding.Append(cp932.data(), cut, out.data());
    n += padding.Append(cp932.data() + cut, cp932.size() - cut, out.data() + n);
    n += padding.Finish(out.data() + n);
    return std::string(out.data(), n);
}

TEST(DiscPadding, OneSpaceBehindEachDiscInWholeCharacters) {
    struct Case {
        std::string in;  // UTF-8, converted to code page 932 for the run
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"●", "● "},
        {"○○", "○ ○ "},
        {"４　　＋○●　　　\n", "４　　＋○ ● 　　　\n"},
        {"● 2 / ○ 2\n", "●  2 / ○  2\n"},
        {"1 : ●人間 vs ○AI\n", "1 : ● 人間 vs ○ AI\n"},
        // Characters whose bytes hold a disc's bytes, and the disc's
        // neighbours in code page 932, stay as they are.
        {"◎◯◆", "◎◯◆"},
        {"ー○", "ー○ "},
        {"＝悄", "＝悄"},  // 81 81, 9C 9F: a disc's bytes across two characters
        {"　ＡＢＣ＋", "　ＡＢＣ＋"},
    };
    for (const Case& c : cases) {
        const std::string in = Utf8ToCp932(c.in);
        for (size_t cut = 0; cut <= in.size(); ++cut) {
            EXPECT_EQ(Cp932ToUtf8(Padded(in, cut)), c.out) << c.in << " cut " << cut;
        }
    }
}

TEST(DiscPadding, ALeadByteWaitsForItsSecondAndTheEndLetsItGo) {
    DiscPadding padding;
    char out[8];
    EXPECT_EQ(padding.Append("\x81", 1, out), 0u);
    ASSERT_EQ(padding.Append("\x9c", 1, out), 3u);
    EXPECT_EQ(std::string(out, 3), "\x81\x9c ");
    EXPECT_EQ(padding.Append("A\x81", 2, out), 1u);
    ASSERT_EQ(padding.Finish(out), 1u);
    EXPECT_EQ(out[0], '\x81');
    EXPECT_EQ(padding.Finish(out), 0u);
}

}  // namespace
