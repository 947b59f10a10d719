/*
 * Both streams are stdio files over cookie callbacks that count bytes and set errno once the data
 * or the limit is used up. The input stream owns its cookie; the sink is its own cookie and stays
 * the caller's.
 */
#include "tests/support/failing_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

FILE* FailingInputStream(const std::string& bytes) {
    struct Source {
        std::string bytes;
        size_t at = 0;
    };
    cookie_io_functions_t io = {};
    io.read = [](void* cookie, char* buffer, size_t size) -> ssize_t {
        Source* source = static_cast<Source*>(cookie);
        // Returning 0 here would mean the end of input, not an error.
        if (source->at == source->bytes.size()) {
            errno = EIO;
            return -1;
        }
        const size_t n = std::min(size, source->bytes.size() - source->at);
        std::memcpy(buffer, source->bytes.data() + source->at, n);
        source->at += n;
        return static_cast<ssize_t>(n);
    };
    io.close = [](void* cookie) {
        delete static_cast<Source*>(cookie);
        return 0;
    };
    return fopencookie(new Source{bytes}, "r", io);
}

FILE* FullSink::Open() {
    cookie_io_functions_t io = {};
    io.write = [](void* cookie, const char*, size_t size) -> ssize_t {
        FullSink* sink = static_cast<FullSink*>(cookie);
        // A write that would pass the limit is refused whole: with limit 10 and taken 8, a write
        // of 3 leaves taken at 8.
        if (sink->failed || sink->taken + size > sink->limit) {
            sink->triedAgain += sink->failed;
            sink->failed = true;
            errno = ENOSPC;
            return -1;
        }
        sink->taken += size;
        return static_cast<ssize_t>(size);
    };
    return fopencookie(this, "w", io);
}
