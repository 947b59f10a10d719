// Text made safe for XML: a player's name must neither break the document
// nor change what it says.
#include "review/xml_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/review/xml_document.h"

namespace {

// The text as a reader of the document gets it back.
std::string ReadBack(const std::string& escaped) {
    std::string error;
    // Puts the same escaped text into an attribute and an element, so one read tries both places.
    const auto root = ReadXml("<t a=\"" + escaped + "\">" + escaped + "</t>", &error);
    if (!root) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty string returned.
        ADD_FAILURE() << error << " in " << escaped;
        return "";
    }
    EXPECT_EQ(root->Attribute("a"), root->text);
    return root->text;
}

TEST(XmlText, KeepsEveryCharacterThatXmlCanHold) {
    const std::string names[] = {
        "",
        "Alice",
        "<script>alert(1)</script>",
        "Tom & \"Jerry\" 'the cat'",
        "a]]>b",
        "&amp; stays &amp;",
        "\xE9\xBB\x92\xE7\x95\xAA",  // Japanese
        "\xF0\x9F\x98\x80 and \xC3\xA9",
    };
    for (const std::string& name : names) {
        const std::string escaped = XmlText(name);
        // & is not in this list because the escapes themselves start with it; reading back covers
        // it, as "&amp; stays &amp;" must return unchanged.
        EXPECT_EQ(escaped.find_first_of("<>\"'"), std::string::npos) << escaped;
        EXPECT_EQ(ReadBack(escaped), name);
    }
}

// Tab, line feed and carriage return become spaces. Malformed input gets one replacement per byte,
// so F4 90 80 80 gives four, while well-formed C2 85 gives one. The reader itself would accept 7F
// and C2 85, so those cases test XmlText alone.
TEST(XmlText, ReplacesWhatXmlCannotHold) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string given;
        std::string read;
    } cases[] = {
        {"a\tb\nc\rd", "a b c d"},
        {std::string("nul\0!", 5), "nul" + replacement + "!"},
        {"bell\x07", "bell" + replacement},
        {"\x7F", replacement},
        {"\xC2\x85", replacement},      // a C1 control
        {"\xEF\xBF\xBE", replacement},  // U+FFFE
        {"\x82\xA0 cp932", replacement + replacement + " cp932"},
        {"\xC0\xAF", replacement + replacement},                    // overlong
        {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"cut \xE9\xBB", "cut " + replacement + replacement},
        {"\xE9<", replacement + "<"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBack(XmlText(c.given)), c.read) << testing::PrintToString(c.given);
    }
}

}  // namespace
