#ifndef SORVELT_TESTS_E2E_RUN_PROGRAM_H
#define SORVELT_TESTS_E2E_RUN_PROGRAM_H

#include <string>
#include <vector>

struct RunResult {
    std::string output;  // standard output, raw bytes
    int status = -1000;  // exit status as the shell sees it (0..255), or -signal
};

// The exit status of a run in which valgrind found a fault.
constexpr int kValgrindError = 99;

// Runs the built program with the bytes as its standard input.
RunResult RunProgram(const std::string& input, const std::vector<std::string>& args = {});
// The same for another program of the build.
RunResult RunProgramAt(const std::string& program, const std::string& input,
                       const std::vector<std::string>& args = {});

// The exit status a shell sees for a return value of main.
int ShellStatus(int mainResult);

#endif
