#ifndef SORVELT_TESTS_SUPPORT_CONSOLE_RUN_H
#define SORVELT_TESTS_SUPPORT_CONSOLE_RUN_H

#include <cstdio>
#include <functional>
#include <string>

// A stream that reads the bytes; the caller closes it.
FILE* InputStream(const std::string& bytes);

// What `write` writes into a stream, as raw bytes.
std::string Capture(const std::function<void(FILE* out)>& write);

struct ConsoleRun {
    int status = 1;
    std::string output;  // decoded from code page 932 to UTF-8
};

// Runs a dialogue (RunConsole, or RunConsoleWith bound to a system) in this
// process on the bytes as its input.
ConsoleRun RunDialogue(const std::string& input,
                       const std::function<int(FILE* in, FILE* out)>& dialogue);

bool EndsWith(const std::string& text, const std::string& tail);

#endif
