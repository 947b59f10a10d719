/*
 * Runs a program to its end with temporary files as its three standard streams, and returns what
 * it wrote and how it ended. The input is written in full before the start and the output is read
 * after the wait, so neither process can block on a full pipe.
 */
#include "tests/tty/piped_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

std::string TempPath() {
    char pattern[] = "/tmp/sorvelt-tty-test-XXXXXX";
    // mkstemp writes the chosen name into pattern and creates the file, so the opens for the child
    // need no O_CREAT.
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        throw std::runtime_error("cannot make a temporary file");
    }
    close(fd);
    return pattern;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::remove(path.c_str());
    return bytes.str();
}

}  // namespace

PipedRun RunPiped(const std::string& program, const std::string& input,
                  const std::vector<std::string>& args) {
    const std::string inPath = TempPath();
    const std::string outPath = TempPath();
    const std::string errPath = TempPath();
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<std::string> argStrings = {program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) {
        // These point into argStrings, which must not change again before the spawn.
        argv.push_back(&a[0]);
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    PipedRun run;
    if (err == 0) {
        int raw = 0;
        waitpid(pid, &raw, 0);
        // Exit status 3 gives 3, an end by SIGTERM gives -15.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    }
    std::remove(inPath.c_str());
    run.output = Slurp(outPath);
    run.errors = Slurp(errPath);
    // Thrown only after the clean-up, so that a failed start leaves none of the three files
    // behind.
    if (err != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    return run;
}
