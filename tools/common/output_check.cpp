/*
 * Tests outputs before the work and reports write failures after it, in one form of message.
 * CheckOutputs tries standard output first, then the files, and keeps the first failure.
 * CheckPrinted is for the end of a run, when buffered text has to be flushed.
 */
#include "tools/common/output_check.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tools/common/flushed.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"

int CheckOutputPath(const char* tool, const char* path) {
    std::error_code ignored;
    // Asked before opening, since append mode creates a missing file. symlink_status does not
    // follow links, so a link without a target counts as existing and is not removed below.
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
    errno = 0;
    FILE* f = std::fopen(path, "ab");
    if (f == nullptr) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, path,
                     std::strerror(errno != 0 ? errno : EIO));
        return kToolUsage;
    }
    const int refused = ProbeWrite(f);
    std::fclose(f);
    if (!existed) {
        std::remove(path);
    }
    return refused != 0 ? ReportWriteFailure(tool, path, refused) : kToolDone;
}

int CheckOutputStream(const char* tool, FILE* out, const char* what) {
    const int refused = ProbeWrite(out);
    return refused != 0 ? ReportWriteFailure(tool, what, refused) : kToolDone;
}

int CheckOutputs(const char* tool, std::initializer_list<const char*> paths) {
    int status = CheckOutputStream(tool, stdout, "standard output");
    for (const char* path : paths) {
        // After a failure the remaining paths are not opened, so one message is printed.
        if (status == kToolDone && path != nullptr) {
            status = CheckOutputPath(tool, path);
        }
    }
    return status;
}

int CheckPrinted(const char* tool) {
    // Flushed clears errno first, so 0 here means an earlier write failed, and the report falls
    // back to EIO.
    return Flushed(stdout) ? kToolDone : ReportWriteFailure(tool, "standard output", errno);
}

int ReportWriteFailure(const char* tool, const char* what, int error) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", tool, what,
                 std::strerror(error != 0 ? error : EIO));
    return kToolWriteFailed;
}
