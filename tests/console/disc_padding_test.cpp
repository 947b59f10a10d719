#include "console/disc_padding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/dialogue.h"
#include "tests/support/byte_stream.h"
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

// The dialogue padded by its streams writes exactly the bytes of the dialogue
// unpadded with the padding run over them: the menus, every board, the counts
// and the final screen of a whole game of two people.
TEST(DiscPadding, TheDialoguePaddedByItsStreamsIsTheDialoguePaddedAfterwards) {
    const std::string game = "3\nc4\nc3\nc2\nb4\na5\nf4\ng4\nc5\nd6\n\n";
    std::string dialogue[2];
    int status[2] = {-1, -1};
    for (int padded = 0; padded < 2; ++padded) {
        FILE* in = InputStream(game);
        dialogue[padded] = Capture([&](FILE* out) {
            Capture([&](FILE* err) { status[padded] = RunDialogue(in, out, err, padded == 1); });
        });
        std::fclose(in);
    }
    EXPECT_EQ(status[0], 0);
    EXPECT_EQ(status[1], 0);
    EXPECT_NE(dialogue[1], dialogue[0]);
    EXPECT_EQ(dialogue[1], Padded(dialogue[0], dialogue[0].size() / 2));
}

}  // namespace
