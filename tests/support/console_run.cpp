#include "tests/support/console_run.h"

#include <cstdlib>

#include "tests/support/cp932.h"

FILE* InputStream(const std::string& bytes) {
    FILE* in = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), in);
    std::rewind(in);
    return in;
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
