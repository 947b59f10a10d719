/*
 * Prints a tool's usage text and yields the exit status to go with it: help goes to standard
 * output, where a failed write changes the status, and a refusal to standard error, where the
 * status is kToolUsage regardless.
 */
#include "tools/common/tool_usage.h"

#include "tools/common/flushed.h"
#include "tools/common/tool_status.h"

int ShowUsage(FILE* out, const char* usage) {
    std::fputs(usage, out);
    return Flushed(out) ? kToolDone : kToolWriteFailed;
}

int RefuseArguments(FILE* err, const char* tool, const std::string& reason, const char* usage) {
    if (!reason.empty()) {
        std::fprintf(err, "%s: %s\n", tool, reason.c_str());
    }
    std::fputs(usage, err);
    return kToolUsage;
}

int AnswerRequest(ToolRequest request, const char* tool, const std::string& reason,
                  const char* usage) {
    return request == ToolRequest::kHelp ? ShowUsage(stdout, usage)
                                         : RefuseArguments(stderr, tool, reason, usage);
}
