#include "tests/support/console_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "tests/support/cp932.h"

FILE* InputStream(const std::string& bytes) {
    FILE* in = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), in);
    std::rewind(in);
    return in;
}

FILE* FailingInputStream(const std::string& bytes) {
    struct Source {
        std::string bytes;
        size_t at = 0;
    };
    cookie_io_functions_t io = {};
    io.read = [](void* cookie, char* buffer, size_t size) -> ssize_t {
        Source* source = static_cast<Source*>(cookie);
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

std::string Capture(const std::function<void(FILE* out)>& write) {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    write(out);
    std::fclose(out);
    std::string bytes(data, size);
    std::free(data);
    return bytes;
}

ConsoleRun RunDialogue(const std::string& input,
                       const std::function<int(FILE* in, FILE* out)>& dialogue) {
    FILE* in = InputStream(input);
    ConsoleRun run;
    const std::string bytes = Capture([&](FILE* out) { run.status = dialogue(in, out); });
    std::fclose(in);
    run.output = Cp932ToUtf8(bytes);
    return run;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
