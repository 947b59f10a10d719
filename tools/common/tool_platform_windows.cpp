#include "tools/common/tool_platform.h"

// A closed pipe is a failed write on Windows already, and there is no limit
// on a file's size to signal.
void PrepareToolOutput() {}

// No device there refuses every write: the writes themselves are checked.
int ProbeWrite(FILE*) {
    return 0;
}
