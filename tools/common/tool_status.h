#ifndef SORVELT_TOOLS_COMMON_TOOL_STATUS_H
#define SORVELT_TOOLS_COMMON_TOOL_STATUS_H

// The exit statuses of the tools.
constexpr int kToolDone = 0;  // every position solved, every game played, the fit made
// A bad line, a disagreement, a refused move; a fit that fitted nothing, or
// did no better than before.
constexpr int kToolSomeFailed = 1;
// Wrong arguments, or a file that cannot be opened; train_patterns gives it
// for a lack of memory too.
constexpr int kToolUsage = 2;
constexpr int kToolReadFailed = 3;   // the input could not be read
constexpr int kToolWriteFailed = 4;  // the output could not be written
// train_patterns, which reads no input: stopped by --stop-after, for the
// same command to resume.
constexpr int kToolStopped = 3;

#endif
