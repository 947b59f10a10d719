#ifndef SORVELT_TOOLS_COMMON_TOOL_USAGE_H
#define SORVELT_TOOLS_COMMON_TOOL_USAGE_H

#include <cstdio>
#include <string>

#include "tools/common/tool_platform.h"

// What a tool's arguments ask of it.
enum class ToolRequest {
    kRun,
    kHelp,     // --help
    kRefused,  // the parser says why
};

// The usage text on `out`: kToolDone, or kToolWriteFailed when it could not
// be written.
int ShowUsage(FILE* out, const char* usage);

// "tool: reason" (nothing without a reason) and the usage text on `err`:
// kToolUsage.
int RefuseArguments(FILE* err, const char* tool, const std::string& reason, const char* usage);

// What main returns when asked for anything but kRun: the usage on standard
// output for --help, on standard error after the reason when refused.
int AnswerRequest(ToolRequest request, const char* tool, const std::string& reason,
                  const char* usage);

// The start of a tool's main: its output set up (tool_platform.h) and its
// options read by `parse`. True when it is to run; else false, with what
// main returns (AnswerRequest) in *status.
template <class Options>
bool StartTool(int argc, char** argv, const char* tool, const char* usage,
               ToolRequest (*parse)(int, char**, Options*, std::string*), Options* options,
               int* status) {
    PrepareToolOutput();
    std::string error;
    const ToolRequest request = parse(argc, argv, options, &error);
    if (request == ToolRequest::kRun) {
        return true;
    }
    *status = AnswerRequest(request, tool, error, usage);
    return false;
}

#endif
