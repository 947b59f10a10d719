// The wording of every message is checked where the program shows it: the
// transcripts, the dialogue's failure tests and the stream tests. Here, what
// holds for the list as a whole.
#include "console/messages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/cp932.h"

namespace {

// The conversions of a text, in order: "ds" for "%d : %s\n".
std::string Conversions(const std::string& text) {
    std::string conversions;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%') {
            conversions += text[++i];
        }
    }
    return conversions;
}

// The messages that are formatted, with the arguments they are given; every
// other message is written as it is and must hold no conversion.
const std::map<Msg, std::string> kFormatted = {
    {Msg::kOutputFailed, "s"},  // strerror
    {Msg::kReadFailed, "s"},    // strerror
    {Msg::kAIHeading, "d"},     // the seat
    {Msg::kAIEntry, "ds"},      // the AI's number and name
    {Msg::kHumanTurn, "d"},     // the seat
    {Msg::kAITurn, "d"},        // the seat
    {Msg::kCounts, "dd"},       // black's and white's discs
    {Msg::kFinalBlack, "d"},   {Msg::kFinalWhite, "d"},
};

TEST(Messages, EveryTextDecodesIsNotEmptyAndCarriesItsConversions) {
    for (int i = 0; i < static_cast<int>(Msg::kCount); ++i) {
        const Msg id = static_cast<Msg>(i);
        std::string utf8;
        ASSERT_NO_THROW(utf8 = Cp932ToUtf8(Text(id))) << "message " << i;
        EXPECT_FALSE(utf8.empty()) << "message " << i;
        const auto formatted = kFormatted.find(id);
        EXPECT_EQ(Conversions(utf8), formatted != kFormatted.end() ? formatted->second : "")
            << "message " << i << ": " << utf8;
    }
}

TEST(Messages, BoardGlyphsAreSingleDoubleByteCharacters) {
    const Msg glyphs[] = {Msg::kRow1,      Msg::kRow2,      Msg::kRow3,     Msg::kRow4,
                          Msg::kRow5,      Msg::kRow6,      Msg::kRow7,     Msg::kRow8,
                          Msg::kBlackDisc, Msg::kWhiteDisc, Msg::kPlayable, Msg::kVacant};
    for (Msg id : glyphs) {
        const std::string bytes = Text(id);
        ASSERT_EQ(bytes.size(), 2u);
        EXPECT_GE(static_cast<unsigned char>(bytes[0]), 0x81u);
    }
}

}  // namespace
