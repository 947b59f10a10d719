#ifndef SORVELT_TTY_WIDTH_PADDING_H
#define SORVELT_TTY_WIDTH_PADDING_H

#include <string>
#include <string_view>

// Appends utf8 to out with one space behind every ● and ○, so that on a
// terminal that draws them one column wide each square of the board still
// takes two columns. utf8 holds whole characters only.
void AppendPadded(std::string_view utf8, std::string* out);

#endif
