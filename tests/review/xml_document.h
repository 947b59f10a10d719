#ifndef SORVELT_TESTS_REVIEW_XML_DOCUMENT_H
#define SORVELT_TESTS_REVIEW_XML_DOCUMENT_H

#include <map>
#include <optional>
#include <string>
#include <vector>

// An element of a document read back, its references resolved.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // all character data directly inside it
    std::vector<XmlElement> children;

    // Empty when it has none.
    std::string Attribute(const std::string& attribute) const;
    bool HasClass(const std::string& className) const;
};

// The root of a well-formed document, or none with *error saying where it
// went wrong. Stricter than XML where the graphs write nothing of the kind:
// a DOCTYPE or a CDATA section is refused too.
std::optional<XmlElement> ReadXml(const std::string& document, std::string* error);

// The elements under `root` (itself too) with the class, in document order.
std::vector<const XmlElement*> ElementsWithClass(const XmlElement& root,
                                                 const std::string& className);

// The element and everything under it, in document order.
std::vector<const XmlElement*> AllElements(const XmlElement& root);

#endif
