/*
 * Writes the whole content to a temporary file beside the target, then renames it into place.
 */
#include "tools/common/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

bool ReplaceFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    errno = 0;
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Kept now because fclose may overwrite errno.
    const int writeError = errno;
    // Buffered bytes may reach the file only on closing, so a full device can show here after a
    // complete fwrite.
    if (std::fclose(f) != 0 || !written) {
        const int error = written ? errno : writeError;
        std::remove(temporary.c_str());
        // std::remove may have changed errno, which the caller reads for the reason.
        errno = error;
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        errno = error.value();
    }
    return !error;
}
