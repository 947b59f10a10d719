/*
 * Loads an opening book by reading the whole file into a string and passing it to ReadBook, and
 * saves one by passing WriteBook's bytes to ReplaceFile.
 */
#include "tools/book/book_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/common/file_replace.h"

bool LoadBookFile(const std::string& path, OpeningBook* book, std::string* error) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        *book = OpeningBook();
        return true;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = path + ": cannot be opened";
        return false;
    }
    std::string bytes;
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        bytes.append(buffer, n);
    }
    // fread returns 0 at the end of the file and on an error alike, so ferror tells the two apart;
    // it has to be asked before fclose ends the stream.
    const bool read = std::ferror(f) == 0;
    std::fclose(f);
    if (!read) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string reason;
    if (!ReadBook(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), book,
                  &reason)) {
        *error = path + ": " + reason;
        return false;
    }
    return true;
}

bool SaveBookFile(const std::string& path, const OpeningBook& book) {
    const std::string bytes = WriteBook(book);
    // No bytes counts as a failure, so an existing book is not replaced by an empty file.
    if (bytes.empty()) {
        errno = ENOMEM;
        return false;
    }
    return ReplaceFile(path, bytes);
}
