#include "tty/cp932_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cp932.h"

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

// A text of single- and double-byte characters, one entry per character.
std::vector<std::string> Characters() {
    std::vector<std::string> chars;
    for (const char* c : {"プ", "レ", "1", " ", "●", "○", "＋", "　", "Ａ", "d", "\n", "ｱ", "\\",
                          "~", "Ｈ", "８"}) {
        chars.push_back(c);
    }
    return chars;
}

TEST(Cp932Decoder, EverySplitGivesWholeCharactersAsSoonAsTheyArrive) {
    ASSERT_TRUE(Cp932Decoder().IsOpen());
    std::string cp932;
    std::vector<size_t> ends;  // byte offsets where a character ends
    std::vector<std::string> prefixes = {""};
    for (const std::string& c : Characters()) {
        cp932 += Utf8ToCp932(c);
        ends.push_back(cp932.size());
        prefixes.push_back(prefixes.back() + c);
    }
    for (size_t split = 0; split <= cp932.size(); ++split) {
        Cp932Decoder decoder;
        std::string utf8;
        decoder.Decode(cp932.data(), split, &utf8);
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= split) {
            ++whole;
        }
        EXPECT_EQ(utf8, prefixes[whole]) << "split at " << split;
        decoder.Decode(cp932.data() + split, cp932.size() - split, &utf8);
        decoder.Finish(&utf8);
        EXPECT_EQ(utf8, prefixes.back()) << "split at " << split;
    }
}

TEST(Cp932Decoder, OneByteAtATime) {
    const std::string text = "対戦を開始します\n● 2 / ○ 2\n";
    const std::string cp932 = Utf8ToCp932(text);
    Cp932Decoder decoder;
    std::string utf8;
    for (char b : cp932) {
        decoder.Decode(&b, 1, &utf8);
    }
    EXPECT_EQ(utf8, text);
}

TEST(Cp932Decoder, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        std::string cp932;
        std::string utf8;
    };
    const Case cases[] = {
        {"\x80", kFffd},                // never a character
        {"A\xA0Z", "A" + kFffd + "Z"},  // between the half-width kana and the leads
        {"\xFD\xFE\xFF", kFffd + kFffd + kFffd},
        {"\x81\x20", kFffd + " "},  // a lead byte before a byte that cannot follow it
        {"\x81\x7F"
         "d",
         kFffd + "\x7F"
                 "d"},  // the following byte keeps its own meaning
        {"\x85\x40"
         "A",
         kFffd + "A"},                  // a well-formed pair with nothing assigned
        {"\x81\x9C\x81", "●" + kFffd},  // a lead byte that the end cuts off
    };
    for (const Case& c : cases) {
        Cp932Decoder decoder;
        std::string utf8;
        decoder.Decode(c.cp932.data(), c.cp932.size(), &utf8);
        decoder.Finish(&utf8);
        EXPECT_EQ(utf8, c.utf8) << "input of " << c.cp932.size() << " bytes";
    }
}

TEST(Cp932Decoder, LargeInputConvertsCompletely) {
    // More output than the decoder converts in one go.
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "ｱ１●";
    }
    const std::string cp932 = Utf8ToCp932(text);
    Cp932Decoder decoder;
    std::string utf8;
    decoder.Decode(cp932.data(), cp932.size(), &utf8);
    decoder.Finish(&utf8);
    EXPECT_EQ(utf8, text);
}

}  // namespace
