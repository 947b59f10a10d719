/*
 * Adapts LaunchProgram to a plain run: input and output through temporary files, no limits, and
 * valgrind when it is configured.
 */
#include "tests/support/run_program.h"

#include <iostream>

#include "tests/support/posix_launch.h"

int ShellStatus(int mainResult) {
    // Only the low eight bits reach the parent: 256 becomes 0 and -1 becomes 255.
    return mainResult & 0xff;
}

RunResult RunProgram(const std::string& input, const std::vector<std::string>& args) {
    return RunProgramAt(SORVELT_PROGRAM, input, args);
}

RunResult RunProgramAt(const std::string& program, const std::string& input,
                       const std::vector<std::string>& args) {
    Launch launch;
    launch.program = program;
    launch.args = args;
    launch.input = input;
    const Launched run = LaunchProgram(launch);
    // What the program, or memcheck, wrote there belongs in the test's log.
    std::cerr << run.errors;
    RunResult result;
    result.output = run.output;
    result.status = run.status;
    return result;
}
