// The tests' reader of XML: it must refuse what is not well-formed, or the
// graphs' tests of their documents would prove nothing.
#include "tests/review/xml_document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XmlDocument, ReadsElementsAttributesAndReferences) {
    std::string error;
    const auto root = ReadXml(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a graph -->\n"
        "<svg a='1' class=\"x  y\">t&lt;&amp;&#65;&#x263A;<g b=\"&quot;&apos;&gt;\"/>"
        "<text>\xE9\xBB\x92</text></svg>\n",
        &error);
    // Stops the test before the empty optional would be dereferenced, and shows the reader's
    // message.
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->name, "svg");
    EXPECT_EQ(root->Attribute("a"), "1");
    EXPECT_EQ(root->Attribute("none"), "");
    EXPECT_TRUE(root->HasClass("y"));
    // The attribute's whole value is not a class; only its blank-separated parts are.
    EXPECT_FALSE(root->HasClass("x  y"));
    // Covers named, decimal and hex references in one string: &#65; gives A and &#x263A; gives E2
    // 98 BA. The child's text stays out of it.
    EXPECT_EQ(root->text, "t<&A\xE2\x98\xBA");
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].Attribute("b"), "\"'>");
    EXPECT_EQ(root->children[1].text, "\xE9\xBB\x92");
    // The root counts too: svg, g and text.
    EXPECT_EQ(AllElements(*root).size(), 3u);
    EXPECT_EQ(ElementsWithClass(*root, "x").size(), 1u);
}

// Each entry must be refused and also leave a message, so a failure path that forgets to call Fail
// is caught.
TEST(XmlDocument, RefusesWhatIsNotWellFormed) {
    const char* const broken[] = {
        "",
        "text",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "<a/>tail",
        "<a>&</a>",
        "<a>&nbsp;</a>",
        "<a>&#0;</a>",
        "<a>&#xD800;</a>",
        "<a>a < b</a>",
        "<a>]]></a>",
        "<a x=1/>",
        "<a x=\"<\"/>",
        "<a x=\"&\"/>",
        "<a x=\"1\" x=\"2\"/>",
        "<a x=\"1\"y=\"2\"/>",
        "<a x=\"1/>",
        "<a><!-- a -- b --></a>",
        "<!DOCTYPE a><a/>",
        "<a>\x01</a>",
        "<a>\xFF</a>",
        "<a>\xC0\xAF</a>",
        "<a>\xED\xA0\x80</a>",
        "<a>\xE9\xBB</a>",
        "<1a/>",
    };
    for (const char* document : broken) {
        // Fresh for each document, so that a message from an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ReadXml(document, &error)) << testing::PrintToString(document);
        EXPECT_FALSE(error.empty()) << testing::PrintToString(document);
    }
}

}  // namespace
