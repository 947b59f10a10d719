/*
 * Reads bytes up to LF, CR LF or the end of input, and consumes an overlong line whole so that the
 * next call starts on a new one. The size must be at least 1.
 */
#include "console/line_reader.h"

#include <cctype>

namespace {

// A line cut off by a read error is not a line: the rest of it was lost.
bool Lost(FILE* in, char* buffer) {
    if (std::ferror(in) == 0) {
        return false;
    }
    buffer[0] = '\0';
    return true;
}

}  // namespace

bool ReadLine(FILE* in, char* buffer, int32_t size) {
    int32_t count = 0;
    bool gotByte = false;
    for (;;) {
        int c = std::fgetc(in);
        if (c == EOF) {
            if (Lost(in, buffer)) {
                return false;
            }
            break;
        }
        gotByte = true;
        if (c == '\r') {
            const int next = std::fgetc(in);
            if (next == '\n') {
                break;
            }
            // A CR without LF is kept as an ordinary byte, and the byte after it goes back to be
            // read next.
            if (next != EOF) {
                std::ungetc(next, in);
            } else if (Lost(in, buffer)) {
                return false;
            }
        }
        if (c == '\n') {
            break;
        }
        if (count < size) {
            buffer[count++] = static_cast<char>(std::tolower(c));
        }
    }
    // With size 16 and 20 bytes typed, count stops at 16 and the terminator replaces the last
    // stored byte, leaving 15.
    buffer[count < size ? count : size - 1] = '\0';
    return gotByte;
}

bool ReadLine(char* buffer, int32_t size) {
    std::fflush(stdout);
    return ReadLine(stdin, buffer, size);
}
