#ifndef SORVELT_RECORDS_TEXT_PLACE_H
#define SORVELT_RECORDS_TEXT_PLACE_H

#include <cstddef>
#include <string>

// "line 2, column 3" of the byte at `offset` of a text record, both counted
// from 1; a column counts bytes, as an editor's byte column does.
std::string PlaceIn(const std::string& text, size_t offset);

// A character that prints as itself: ASCII, neither a control nor a blank.
bool Printable(char c);

// A character as an error quotes it: 'z', or its number when it would not
// print.
std::string QuotedChar(char c);

// Text as an error quotes it: in quotes, what would not print as \xNN, and
// cut after a few dozen characters.
std::string QuotedText(const std::string& text);

#endif
