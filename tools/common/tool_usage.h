#ifndef SORVELT_TOOLS_COMMON_TOOL_USAGE_H
#define SORVELT_TOOLS_COMMON_TOOL_USAGE_H

#include <cstdio>
#include <string>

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

#endif
