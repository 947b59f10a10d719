#include <fcntl.h>
#include <io.h>

#include "tools/common/tool_platform.h"

// A closed pipe is a failed write on Windows already, and there is no limit
// on a file's size to signal.
void PrepareToolOutput() {}

// No device there refuses every write: the writes themselves are checked.
int ProbeWrite(FILE*) {
    return 0;
}

bool IsTerminal(FILE* stream) {
    return _isatty(_fileno(stream)) != 0;
}

void ReadBytesAsTheyAre(FILE* in) {
    _setmode(_fileno(in), _O_BINARY);
}
