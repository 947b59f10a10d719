#ifndef SORVELT_TOOLS_COMMON_TOOL_STATUS_H
#define SORVELT_TOOLS_COMMON_TOOL_STATUS_H

// The exit statuses of solve and match.
constexpr int kToolDone = 0;         // every position solved, every game played
constexpr int kToolSomeFailed = 1;   // a bad line, a disagreement, a refused move
constexpr int kToolUsage = 2;        // wrong arguments, or a file that cannot be opened
constexpr int kToolReadFailed = 3;   // the input could not be read
constexpr int kToolWriteFailed = 4;  // the output could not be written

#endif
