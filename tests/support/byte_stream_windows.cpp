#include "tests/support/byte_stream.h"

#include <windows.h>

#include <stdexcept>

namespace {

// msvcrt has no memory streams, and its tmpfile() makes its files in the
// root folder under names that collide between processes running at once.
// A file of a name of its own in the temporary folder, deleted on close.
FILE* ScratchFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"svt", 0, path) == 0) {
        throw std::runtime_error("cannot name a temporary file");
    }
    FILE* file = _wfopen(path, L"w+bD");
    if (file == nullptr) {
        DeleteFileW(path);
        throw std::runtime_error("cannot open a temporary file");
    }
    return file;
}

}  // namespace

FILE* InputStream(const std::string& bytes) {
    FILE* in = ScratchFile();
    std::fwrite(bytes.data(), 1, bytes.size(), in);
    std::rewind(in);
    return in;
}

std::string Capture(const std::function<void(FILE* out)>& write) {
    FILE* out = ScratchFile();
    write(out);
    std::rewind(out);
    std::string bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) {
        bytes.append(chunk, n);
    }
    std::fclose(out);
    return bytes;
}
