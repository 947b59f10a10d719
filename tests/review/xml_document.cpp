/*
 * Parses a small, strict form of XML into a tree of XmlElement values and searches that tree.
 * ReadXml hands the text to a Reader, which checks the characters of the whole text first and then
 * reads it by recursive descent, its methods sharing one offset that only moves forward. The first
 * failure writes a message with a byte offset to *error and passes up through the callers as
 * nullopt or false, so no partial tree gets out. The search functions return pointers into the
 * caller's tree, valid only while that tree lives unchanged.
 */
#include "tests/review/xml_document.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace {

// Leaves out the surrogates, U+FFFE, U+FFFF and most control characters. Raw text and character
// references share this test, so &#0; is refused like a raw zero byte.
bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Tests no range itself, so the code must have passed IsXmlChar. U+263A takes the three-byte
// branch and gives E2 98 BA.
void AppendUtf8(char32_t code, std::string* out) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Every character of the document is well-formed UTF-8 and one XML allows.
bool CheckCharacters(const std::string& text, std::string* error) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        // Length 0 marks a byte that can start no character: 80 to BF only continue one, C0 and C1
        // could only begin overlong forms, and F5 upwards would pass U+10FFFF.
        int length = lead < 0x80   ? 1
                     : lead < 0xC2 ? 0
                     : lead < 0xE0 ? 2
                     : lead < 0xF0 ? 3
                     : lead < 0xF5 ? 4
                                   : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // Must come before the loop below, which reads length bytes without looking for the end of
        // the text.
        if (length == 0 || at + length > text.size()) {
            *error = "not UTF-8 at byte " + std::to_string(at);
            return false;
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<std::uint8_t>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                *error = "not UTF-8 at byte " + std::to_string(at);
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by length. E0 80 AF decodes to 2F,
        // below 0x800, so it is refused as overlong; ED A0 80 passes here but is the surrogate
        // D800, which IsXmlChar refuses.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || !IsXmlChar(code)) {
            *error = "no XML character at byte " + std::to_string(at);
            return false;
        }
        at += length;
    }
    return true;
}

// Each parsing method starts at at_ and on success leaves it just past what it read; on failure it
// has already set *error, so callers only pass the failure on.
class Reader {
  public:
    Reader(const std::string& text, std::string* error) : text_(text), error_(error) {}

    std::optional<XmlElement> Document() {
        if (!CheckCharacters(text_, error_)) {
            return std::nullopt;
        }
        if (Ahead("<?xml") && !Instruction()) {
            return std::nullopt;
        }
        if (!Misc()) {
            return std::nullopt;
        }
        // Misc has already refused "<!" and skipped "<?", so a < here can only open the root.
        // Empty text also ends up in this branch.
        if (!Ahead("<")) {
            return Fail("no root element");
        }
        std::optional<XmlElement> root = Element();
        if (!root || !Misc()) {
            return std::nullopt;
        }
        // Misc stops without complaint at whatever it cannot skip, so a second root or trailing
        // text shows only as an offset short of the end.
        if (at_ != text_.size()) {
            return Fail("content after the root element");
        }
        return root;
    }

  private:
    // Returns nullopt so that methods yielding an optional can write "return Fail(...)"; the bool
    // methods call it and return false themselves. The offset reported is wherever at_ stands at
    // that moment.
    std::nullopt_t Fail(const std::string& what) {
        std::ostringstream where;
        where << what << " at byte " << at_;
        *error_ = where.str();
        return std::nullopt;
    }

    // Near the end compare takes only what is left, so a literal longer than the rest gives false.
    // at_ may equal the size, but beyond it compare would throw.
    bool Ahead(const char* literal) const {
        return text_.compare(at_, std::strlen(literal), literal) == 0;
    }

    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    // Blanks, comments and processing instructions, outside the root.
    bool Misc() {
        for (;;) {
            SkipBlanks();
            // Tested before the plain "<!" below, which would otherwise refuse comments as
            // declarations.
            if (Ahead("<!--")) {
                if (!Comment()) {
                    return false;
                }
            } else if (Ahead("<?")) {
                if (!Instruction()) {
                    return false;
                }
            } else if (Ahead("<!")) {
                Fail("a declaration the graphs never write");
                return false;
            } else {
                return true;
            }
        }
    }

    bool Comment() {
        // The search starts after the four characters of "<!--", so the opening dashes cannot
        // count as the end. XML allows no -- inside a comment, so the first one found must begin
        // "-->".
        const std::size_t end = text_.find("--", at_ + 4);
        if (end == std::string::npos || text_.compare(end, 3, "-->") != 0) {
            Fail("a comment that does not end with its first --");
            return false;
        }
        at_ = end + 3;
        return true;
    }

    bool Instruction() {
        const std::size_t end = text_.find("?>", at_ + 2);
        if (end == std::string::npos) {
            Fail("an unended processing instruction");
            return false;
        }
        at_ = end + 2;
        return true;
    }

    // Any byte with the high bit set is accepted, so names outside ASCII pass without decoding;
    // CheckCharacters has already proved them well formed.
    static bool NameStart(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
               (c & 0x80) != 0;
    }
    static bool NameChar(char c) {
        return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    bool Name(std::string* name) {
        if (at_ >= text_.size() || !NameStart(text_[at_])) {
            Fail("no name");
            return false;
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && NameChar(text_[at_])) {
            ++at_;
        }
        *name = text_.substr(start, at_ - start);
        return true;
    }

    // A reference after its &, resolved onto *out.
    bool Reference(std::string* out) {
        // at_ moves only once the reference is resolved, so every failure here is reported at the
        // byte after the &.
        const std::size_t end = text_.find(';', at_);
        if (end == std::string::npos) {
            Fail("an & that starts no reference");
            return false;
        }
        const std::string body = text_.substr(at_, end - at_);
        static const std::map<std::string, char> kNamed = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        if (const auto named = kNamed.find(body); named != kNamed.end()) {
            *out += named->second;
        } else if (body.size() > 1 && body[0] == '#') {
            const bool hex = body[1] == 'x';
            const std::string digits = body.substr(hex ? 2 : 1);
            const char* allowed = hex ? "0123456789abcdefABCDEF" : "0123456789";
            // Eight digits at most keep stoul from overflowing: FFFFFFFF still fits 32 bits. Only
            // a small x means hex; in "&#X41;" the X counts as a bad decimal digit.
            if (digits.empty() || digits.size() > 8 ||
                digits.find_first_not_of(allowed) != std::string::npos) {
                Fail("a malformed character reference");
                return false;
            }
            const auto code = static_cast<char32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
            // Needed although the raw text was checked, since &#xD800; is written in plain ASCII.
            if (!IsXmlChar(code)) {
                Fail("a reference to no XML character");
                return false;
            }
            AppendUtf8(code, out);
        } else {
            Fail("an & that starts no reference");
            return false;
        }
        at_ = end + 1;
        return true;
    }

    bool AttributeValue(std::string* value) {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
            Fail("an unquoted attribute value");
            return false;
        }
        // The opening quote decides which one closes, so the other kind is ordinary text inside
        // the value.
        const char quote = text_[at_++];
        while (at_ < text_.size() && text_[at_] != quote) {
            const char c = text_[at_];
            if (c == '<') {
                Fail("a < in an attribute value");
                return false;
            }
            ++at_;
            // at_ is already past the &, as Reference expects. What it resolves goes straight to
            // the value, so &quot; cannot end it.
            if (c == '&') {
                if (!Reference(value)) {
                    return false;
                }
            } else {
                *value += c;
            }
        }
        if (at_ >= text_.size()) {
            Fail("an unended attribute value");
            return false;
        }
        ++at_;
        return true;
    }

    // The caller must have seen the <. Handles the start tag, then the content up to the matching
    // end tag, calling itself for each child.
    std::optional<XmlElement> Element() {
        ++at_;  // <
        XmlElement element;
        if (!Name(&element.name)) {
            return std::nullopt;
        }
        for (;;) {
            // Remembered so that a blank can be demanded before an attribute but not before > or
            // />: x="1"y="2" is refused, <a/> is not.
            const std::size_t beforeBlanks = at_;
            SkipBlanks();
            if (Ahead("/>")) {
                at_ += 2;
                return element;
            }
            if (Ahead(">")) {
                ++at_;
                break;
            }
            if (at_ == beforeBlanks) {
                return Fail("no blank before an attribute");
            }
            std::string name;
            if (!Name(&name)) {
                return std::nullopt;
            }
            SkipBlanks();
            if (!Ahead("=")) {
                return Fail("an attribute without =");
            }
            ++at_;
            SkipBlanks();
            std::string value;
            if (!AttributeValue(&value)) {
                return std::nullopt;
            }
            // emplace keeps the first value and reports false for a name already there, which
            // turns a duplicate into an error.
            if (!element.attributes.emplace(name, value).second) {
                return Fail("attribute " + name + " twice");
            }
        }
        for (;;) {
            // Guards the last branch of this loop, which reads a byte without checking for the
            // end.
            if (at_ >= text_.size()) {
                return Fail("element " + element.name + " never ends");
            }
            if (Ahead("</")) {
                at_ += 2;
                std::string name;
                if (!Name(&name)) {
                    return std::nullopt;
                }
                // In <a><b></a></b> the call reading b meets </a> and fails here, so crossed tags
                // never pass.
                if (name != element.name) {
                    return Fail("</" + name + "> ends <" + element.name + ">");
                }
                SkipBlanks();
                if (!Ahead(">")) {
                    return Fail("an end tag without >");
                }
                ++at_;
                return element;
            }
            if (Ahead("<!--")) {
                if (!Comment()) {
                    return std::nullopt;
                }
            } else if (Ahead("<?")) {
                if (!Instruction()) {
                    return std::nullopt;
                }
            } else if (Ahead("<!")) {
                return Fail("a declaration the graphs never write");
            } else if (Ahead("<")) {
                // Reached only after "</", "<!--", "<?" and "<!" are ruled out; tested earlier,
                // this branch would take them all for child elements.
                std::optional<XmlElement> child = Element();
                if (!child) {
                    return std::nullopt;
                }
                element.children.push_back(std::move(*child));
            } else if (Ahead("]]>")) {
                return Fail("]]> in character data");
            } else if (Ahead("&")) {
                ++at_;
                if (!Reference(&element.text)) {
                    return std::nullopt;
                }
            } else {
                // Text around children runs together: <a>x<b/>y</a> gives "xy", and the place of
                // the child within it is lost.
                element.text += text_[at_++];
            }
        }
    }

    // Refers to the caller's string without copying it, so the Reader must not outlive it.
    const std::string& text_;
    std::string* error_;
    std::size_t at_ = 0;
};

// Pushes an element before its children, which is what gives document order.
void Collect(const XmlElement& element, std::vector<const XmlElement*>* out) {
    out->push_back(&element);
    for (const XmlElement& child : element.children) {
        Collect(child, out);
    }
}

}  // namespace

// An absent attribute and an empty one look the same here; look in attributes to tell them apart.
std::string XmlElement::Attribute(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string() : found->second;
}

// Splits at runs of white space, so "x  y" holds x and y. A className that is empty or contains a
// blank never matches.
bool XmlElement::HasClass(const std::string& className) const {
    std::istringstream classes(Attribute("class"));
    std::string one;
    while (classes >> one) {
        if (one == className) {
            return true;
        }
    }
    return false;
}

// error must point to a string, as failures write through it; on success it is left untouched.
std::optional<XmlElement> ReadXml(const std::string& document, std::string* error) {
    return Reader(document, error).Document();
}

std::vector<const XmlElement*> AllElements(const XmlElement& root) {
    std::vector<const XmlElement*> all;
    Collect(root, &all);
    return all;
}

std::vector<const XmlElement*> ElementsWithClass(const XmlElement& root,
                                                 const std::string& className) {
    std::vector<const XmlElement*> found;
    for (const XmlElement* element : AllElements(root)) {
        if (element->HasClass(className)) {
            found.push_back(element);
        }
    }
    return found;
}
