#include "console/platform.h"

void BeginConsoleRun() {}

void EndConsoleRun() {}
