#ifndef SORVELT_CONSOLE_DISC_PADDING_H
#define SORVELT_CONSOLE_DISC_PADDING_H

#include <cstddef>

// For a console that draws ● and ○ one column wide (Windows Terminal): the
// program's code page 932 bytes with one space behind every disc, so that
// each square of the board still takes two columns. Only whole characters
// come out: a lead byte at the end of one piece waits for its second byte.
class DiscPadding {
  public:
    // The most bytes Append writes for size bytes in.
    static constexpr size_t Room(size_t size) { return 2 * size + 1; }

    // Writes the padded bytes to out, which has Room(size) bytes; returns how
    // many.
    size_t Append(const char* bytes, size_t size, char* out);

    // The stream has ended: writes a lead byte still held back (at most one).
    size_t Finish(char* out);

  private:
    unsigned char lead_ = 0;
};

#endif
