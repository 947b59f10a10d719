/*
 * Gives tests their input as a rewound temporary file and collects what a callback writes in a
 * growing memory buffer.
 */
#include "tests/support/byte_stream.h"

#include <cstdlib>
#include <stdexcept>

FILE* InputStream(const std::string& bytes) {
    FILE* in = std::tmpfile();
    if (in == nullptr) {
        throw std::runtime_error("cannot make a temporary file");
    }
    std::fwrite(bytes.data(), 1, bytes.size(), in);
    std::rewind(in);
    return in;
}

std::string Capture(const std::function<void(FILE* out)>& write) {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    if (out == nullptr) {
        throw std::runtime_error("cannot open a memory stream");
    }
    write(out);
    // Closing flushes the stream and settles data and size, so both are read only after it.
    std::fclose(out);
    std::string bytes(data, size);
    std::free(data);
    return bytes;
}
