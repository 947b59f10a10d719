#ifndef SORVELT_TOOLS_COMMON_OUTPUT_CHECK_H
#define SORVELT_TOOLS_COMMON_OUTPUT_CHECK_H

#include <cstdio>
#include <initializer_list>

// The long tools write their results after hours of work: whether the
// output can take them is found out before. Each failure is one line on
// standard error, "TOOL: cannot write WHAT: reason".

// Whether the file at `path` can be written: kToolDone; kToolUsage when it
// cannot be opened for writing (a missing folder, a directory),
// kToolWriteFailed when it refuses a write (a full device). It is opened for
// appending, so that nothing it holds is lost, and a file made for the check
// is removed again.
int CheckOutputPath(const char* tool, const char* path);

// Whether `out` takes writes: kToolDone or kToolWriteFailed.
int CheckOutputStream(const char* tool, FILE* out, const char* what);

// Standard output, then each file of `paths` (null: none), before the work:
// the first failure's status, else kToolDone.
int CheckOutputs(const char* tool, std::initializer_list<const char*> paths);

// Whether everything printed so far reached standard output: kToolDone or
// kToolWriteFailed.
int CheckPrinted(const char* tool);

// Says that WHAT could not be written, for the error (EIO when 0):
// kToolWriteFailed.
int ReportWriteFailure(const char* tool, const char* what, int error);

#endif
