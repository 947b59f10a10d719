#ifndef SORVELT_TESTS_SUPPORT_RUN_PROGRAM_H
#define SORVELT_TESTS_SUPPORT_RUN_PROGRAM_H

#include <string>
#include <vector>

struct RunResult {
    std::string output;  // standard output, raw bytes
    // The exit status as the parent sees it: on POSIX 0..255 (main's value
    // modulo 256) or -signal, on Windows main's value itself.
    int status = -1000;
};

// The exit status of a run in which valgrind found a fault.
constexpr int kValgrindError = 99;

// Runs the built program with the bytes as its standard input.
RunResult RunProgram(const std::string& input, const std::vector<std::string>& args = {});
// The same for another program of the build.
RunResult RunProgramAt(const std::string& program, const std::string& input,
                       const std::vector<std::string>& args = {});

// The exit status the parent sees for a return value of main.
int ShellStatus(int mainResult);

#endif
