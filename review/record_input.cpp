/*
 * Reads a whole file or standard input into memory, up to a fixed limit. The bytes gather in a
 * local string and reach the caller only after a complete read, so a failure leaves *bytes as it
 * was.
 */
#include "review/record_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/common/tool_platform.h"

bool ReadRecordBytes(const std::string& path, std::string* bytes, std::string* error) {
    const bool standardInput = path == "-";
    FILE* in = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    const std::string name = standardInput ? "standard input" : path;
    if (in == nullptr) {
        *error = "cannot read " + name + ": " + std::strerror(errno);
        return false;
    }
    if (standardInput) {
        ReadBytesAsTheyAre(in);
    }
    std::string read;
    char chunk[65536];
    size_t got = 0;
    bool tooLarge = false;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        // Tested before the append, so the string never grows past the limit; exactly the limit is
        // still accepted.
        if (read.size() + got > kMostRecordBytes) {
            tooLarge = true;
            break;
        }
        read.append(chunk, got);
    }
    const bool failed = std::ferror(in) != 0;
    // Saved before fclose, which may change errno.
    const int readError = errno;
    if (!standardInput) {
        std::fclose(in);
    }
    if (tooLarge) {
        *error = name + " is larger than " + std::to_string(kMostRecordBytes >> 20) +
                 " MB, more than any record";
        return false;
    }
    if (failed) {
        *error = "cannot read " + name + ": " + std::strerror(readError != 0 ? readError : EIO);
        return false;
    }
    *bytes = std::move(read);
    return true;
}
