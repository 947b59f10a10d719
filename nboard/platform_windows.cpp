#include "nboard/platform.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void PrepareNboardStreams() {
    // A line feed alone ends a line, and no byte of a game (0x1A among
    // them) is taken for the end of input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}
