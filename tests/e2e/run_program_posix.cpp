/*
 * Runs a program of the build as a child process, waits for it and returns its output and status.
 * The standard streams go through temporary files instead of pipes, so neither side can block on a
 * full pipe however much is written. When the environment names a valgrind, the program becomes an
 * argument of it. Standard error is not redirected and stays that of the caller.
 */
#include "tests/e2e/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

std::string TempPath(const char* what) {
    char pattern[] = "/tmp/sorvelt-e2e-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        throw std::runtime_error(std::string("cannot make a temporary file for ") + what);
    }
    close(fd);
    return pattern;
}

}  // namespace

std::vector<std::string> MemcheckCommand() {
    const char* valgrind = std::getenv("SORVELT_VALGRIND");
    if (valgrind == nullptr || *valgrind == '\0') {
        return {};
    }
    return {valgrind,
            "--quiet",
            "--error-exitcode=" + std::to_string(kValgrindError),
            "--leak-check=full",
            "--show-leak-kinds=all",
            "--errors-for-leak-kinds=all"};
}

int ShellStatus(int mainResult) {
    // A shell sees only the low eight bits: -10 becomes 246 and -9 becomes 247.
    return mainResult & 0xff;
}

RunResult RunProgram(const std::string& input, const std::vector<std::string>& args) {
    return RunProgramAt(SORVELT_PROGRAM, input, args);
}

RunResult RunProgramAt(const std::string& program, const std::string& input,
                       const std::vector<std::string>& args) {
    const std::string inPath = TempPath("input");
    const std::string outPath = TempPath("output");
    // The unnamed stream is closed at the end of this statement, so all the bytes are in the file
    // before the child opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);

    std::vector<std::string> argStrings = MemcheckCommand();
    argStrings.push_back(program);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) {
        // The pointers lead into `argStrings`, which must not change from here until the child has
        // been started.
        argv.push_back(&a[0]);
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (err == 0) {
        int raw = 0;
        waitpid(pid, &raw, 0);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    }
    std::ifstream out(outPath, std::ios::binary);
    std::stringstream bytes;
    bytes << out.rdbuf();
    result.output = bytes.str();
    // Both files are removed before the throw below, so a program that cannot start leaves none
    // behind.
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    if (err != 0) {
        throw std::runtime_error("cannot start " + argStrings[0]);
    }
    return result;
}
