#ifndef SORVELT_TTY_REPORT_FILTER_H
#define SORVELT_TTY_REPORT_FILTER_H

#include <cstddef>
#include <string>

// Takes the terminal's cursor-position reports "ESC [ row ; col R" out of
// what is typed, however late they come, so that no answer to the width
// probe reaches the game. The start of a report cut off at the end of a
// piece is held back until the next piece shows what it is.
class ReportFilter {
  public:
    // Appends to out the bytes that are not part of a report; returns the
    // column of the last complete report among them, or 0.
    int Filter(const char* bytes, size_t size, std::string* out);

    // The input has ended: what is held back was typed, and goes to out.
    void Finish(std::string* out);

    // The longest report kept whole: ESC [, two numbers of up to five
    // digits, ';' and 'R'. A longer one is no answer to the probe.
    static constexpr size_t kLongest = 15;

  private:
    char held_[kLongest] = {};
    size_t heldSize_ = 0;
};

#endif
