/*
 * Runs a console dialogue on the given input and returns its status with its output converted from
 * CP932 to UTF-8.
 */
#include "tests/support/console_run.h"

#include "tests/support/cp932.h"

ConsoleRun RunInProcess(const std::string& input,
                        const std::function<int(FILE* in, FILE* out)>& dialogue) {
    FILE* in = InputStream(input);
    ConsoleRun run;
    const std::string bytes = Capture([&](FILE* out) { run.status = dialogue(in, out); });
    std::fclose(in);
    run.output = Cp932ToUtf8(bytes);
    return run;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The length test comes first, so the subtraction cannot wrap.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
