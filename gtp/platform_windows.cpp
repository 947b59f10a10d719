#include "gtp/platform.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void PrepareGtpStreams() {
    // A line feed alone ends an answer, and no byte of a command (0x1A
    // among them) is taken for the end of input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}
