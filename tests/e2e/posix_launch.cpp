/*
 * Runs the program in a child process on descriptors the caller chooses and returns how it ended
 * with what it wrote. Input given as bytes, captured output and errors go through nameless
 * temporary files; a pipe serves where the reader leaves early. Streams and argument list are
 * prepared before the fork, the child only rewires descriptors, sets its limit and executes, and
 * the parent drains the pipe before it waits.
 */
#include "tests/e2e/posix_launch.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "tests/e2e/run_program.h"

namespace {

int TempFile(const char* what) {
    char pattern[] = "/tmp/sorvelt-posix-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        throw std::runtime_error(std::string("cannot make a temporary file for ") + what);
    }
    // The name goes at once, so the file lives only as long as a descriptor to it is open.
    unlink(pattern);
    return fd;
}

std::string ReadAll(int fd) {
    std::string bytes;
    // The child wrote through the same file offset, which now stands where its output ended.
    lseek(fd, 0, SEEK_SET);
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

// Reads up to `limit` bytes from the pipe, then closes it.
std::string ReadHead(int fd, size_t limit) {
    std::string bytes;
    char chunk[4096];
    while (bytes.size() < limit) {
        // Never asks beyond the limit: with a limit of 5000 and 4096 bytes read, it asks for 904.
        const size_t want = std::min(sizeof chunk, limit - bytes.size());
        const ssize_t n = read(fd, chunk, want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    // With the last read end closed, later writes of the program fail with SIGPIPE or EPIPE.
    close(fd);
    return bytes;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void Child(const Launch& launch, int in, int out, int err, int readEnd,
                        char* const argv[]) {
    if (readEnd >= 0) {
        close(readEnd);  // or the reader's leaving would never be seen
    }
    dup2(in, 0);
    if (launch.output == OutputTo::kClosed) {
        close(1);
    } else {
        dup2(out, 1);
    }
    dup2(err, 2);
    // Set after the fork so that the limit binds the program and not the tests.
    if (launch.addressSpaceKiB > 0) {
        const rlim_t bytes = static_cast<rlim_t>(launch.addressSpaceKiB) * 1024;
        const struct rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    }
    execv(argv[0], argv);
    // Reached only when execv fails; _exit leaves alone the stdio buffers copied from the parent.
    _exit(126);
}

}  // namespace

bool UnderValgrind() {
    const char* valgrind = std::getenv("SORVELT_VALGRIND");
    return valgrind != nullptr && *valgrind != '\0';
}

Launched LaunchProgram(const Launch& launch) {
    int in = -1;
    if (launch.inputPath.empty()) {
        in = TempFile("input");
        if (write(in, launch.input.data(), launch.input.size()) !=
            static_cast<ssize_t>(launch.input.size())) {
            throw std::runtime_error("cannot write the input");
        }
        // The child shares this offset and would otherwise start at the end of the input.
        lseek(in, 0, SEEK_SET);
    } else {
        in = open(launch.inputPath.c_str(), O_RDONLY);
    }
    int out = -1;
    int pipeEnds[2] = {-1, -1};
    switch (launch.output) {
        case OutputTo::kFile:
            out = TempFile("output");
            break;
        case OutputTo::kDevFull:
            out = open("/dev/full", O_WRONLY);
            break;
        case OutputTo::kPipeHead:
            if (pipe(pipeEnds) != 0) {
                throw std::runtime_error("cannot make a pipe");
            }
            out = pipeEnds[1];
            break;
        case OutputTo::kClosed:
            break;
    }
    const int err = TempFile("errors");
    if (in < 0 || (launch.output != OutputTo::kClosed && out < 0)) {
        throw std::runtime_error("cannot open the streams of the program");
    }

    std::vector<std::string> argStrings;
    if (launch.underValgrind && UnderValgrind()) {
        argStrings = {std::getenv("SORVELT_VALGRIND"),
                      "--quiet",
                      "--error-exitcode=" + std::to_string(kValgrindError),
                      "--leak-check=full",
                      "--show-leak-kinds=all",
                      "--errors-for-leak-kinds=all"};
    }
    argStrings.push_back(SORVELT_PROGRAM);
    std::vector<char*> argv;
    for (std::string& a : argStrings) {
        argv.push_back(&a[0]);
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (pid == 0) {
        Child(launch, in, out, err, pipeEnds[0], argv.data());
    }
    Launched result;
    if (launch.output == OutputTo::kPipeHead) {
        // While the parent held a write end, ReadHead would wait for ever on output shorter than
        // headBytes.
        close(pipeEnds[1]);
        result.output = ReadHead(pipeEnds[0], launch.headBytes);
    }
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    // An exit status comes back as 0 to 255, a signal as its negative number: SIGKILL gives -9.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    if (launch.output == OutputTo::kFile) {
        result.output = ReadAll(out);
    }
    result.errors = ReadAll(err);
    close(in);
    // For a pipe, both ends are closed by now, the read end in ReadHead.
    if (out >= 0 && launch.output != OutputTo::kPipeHead) {
        close(out);
    }
    close(err);
    return result;
}
