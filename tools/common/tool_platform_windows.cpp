#include "tools/common/tool_platform.h"

// A closed pipe is a failed write on Windows already.
void PrepareToolOutput() {}
