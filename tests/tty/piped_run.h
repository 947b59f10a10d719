#ifndef SORVELT_TESTS_TTY_PIPED_RUN_H
#define SORVELT_TESTS_TTY_PIPED_RUN_H

#include <string>
#include <vector>

struct PipedRun {
    std::string output;  // standard output, raw bytes
    std::string errors;  // standard error
    int status = -1000;  // exit status, or minus the signal that ended it
};

// Runs a program with the bytes as its standard input and its standard
// output and error going to files, no terminal anywhere.
PipedRun RunPiped(const std::string& program, const std::string& input,
                  const std::vector<std::string>& args = {});

#endif
