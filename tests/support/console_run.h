#ifndef SORVELT_TESTS_SUPPORT_CONSOLE_RUN_H
#define SORVELT_TESTS_SUPPORT_CONSOLE_RUN_H

#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/byte_stream.h"

struct ConsoleRun {
    int status = 1;
    std::string output;  // decoded from code page 932 to UTF-8
};

// Runs a dialogue (RunDialogue, or RunDialogueWith bound to a system) in this
// process on the bytes as its input.
ConsoleRun RunInProcess(const std::string& input,
                        const std::function<int(FILE* in, FILE* out)>& dialogue);

bool EndsWith(const std::string& text, const std::string& tail);

#endif
