#ifndef SORVELT_REVIEW_XML_TEXT_H
#define SORVELT_REVIEW_XML_TEXT_H

#include <string>

// Text as it may stand in XML character data or a quoted attribute: the
// markup characters as references, and whatever XML cannot hold at all (bytes
// that are not UTF-8, control characters) as U+FFFD, since a player's name
// comes from a record of any encoding. Tabs and line ends become spaces.
std::string XmlText(const std::string& text);

#endif
