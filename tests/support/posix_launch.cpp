/*
 * Runs a program once under the conditions a Launch asks for and collects its status and streams,
 * or starts one behind two pipes that stay open. For a single run, Open makes the descriptors,
 * Child puts them on 0, 1 and 2 and execs, and the parent serves the pipes, waits, and reads the
 * temporary files back. Both ways set SIGPIPE to ignored in the calling process, and it stays so
 * after they return.
 */
#include "tests/support/posix_launch.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

// The name is removed at once, so the file lives only as long as a descriptor to it is open and
// nothing has to be deleted later. `what` serves only the error message.
int TempFile(const char* what) {
    char pattern[] = "/tmp/sorvelt-posix-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        throw std::runtime_error(std::string("cannot make a temporary file for ") + what);
    }
    unlink(pattern);
    return fd;
}

std::string ReadAll(int fd) {
    std::string bytes;
    // The child wrote through a copy of this descriptor, which shares its file offset, so the
    // offset stands at the end of the output until it is moved back.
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
        // Never asks for more than is still missing: with a limit of 5000 and full reads, 4096
        // bytes and then 904.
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
    // With the last reading end gone, the program's next write to the pipe fails.
    close(fd);
    return bytes;
}

// A member left at -1 was not opened; the code that closes or checks descriptors relies on that.
struct Descriptors {
    int in = -1;
    int inputLater = -1;  // the writing end of the input pipe of kPipeHead
    int out = -1;
    int outputReader = -1;  // the reading end of the output pipe of kPipeHead
    int err = -1;
};

Descriptors Open(const Launch& launch) {
    Descriptors fds;
    if (launch.output == OutputTo::kPipeHead) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("cannot make the input pipe");
        }
        fds.in = ends[0];
        fds.inputLater = ends[1];
        // No reader runs yet, so `input` must fit into the pipe's buffer; a longer one would block
        // here.
        if (!WriteAll(fds.inputLater, launch.input)) {
            throw std::runtime_error("cannot write the input");
        }
    } else if (launch.from == InputFrom::kPath) {
        fds.in = open(launch.inputPath.c_str(), O_RDONLY);
    } else if (launch.from == InputFrom::kFailAfter) {
        // A stream socket closed with data unread in its own queue makes its
        // peer's first read past the data fail with ECONNRESET.
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 || !WriteAll(ends[0], launch.input) ||
            !WriteAll(ends[1], "x")) {
            throw std::runtime_error("cannot make the input socket");
        }
        // The "x" written to the other end lies unread in this one's queue, which is what turns
        // the close into a reset. The input already sent can still be read first.
        close(ends[0]);
        fds.in = ends[1];
    } else {
        fds.in = TempFile("input");
        if (!WriteAll(fds.in, launch.input)) {
            throw std::runtime_error("cannot write the input");
        }
        // The child shares this offset and would otherwise start at the end of the input and read
        // nothing.
        lseek(fds.in, 0, SEEK_SET);
    }
    switch (launch.output) {
        case OutputTo::kFile:
            fds.out = TempFile("output");
            break;
        case OutputTo::kDevFull:
            fds.out = open("/dev/full", O_WRONLY);
            break;
        case OutputTo::kPipeHead: {
            int ends[2];
            if (pipe(ends) != 0) {
                throw std::runtime_error("cannot make the output pipe");
            }
            fds.outputReader = ends[0];
            fds.out = ends[1];
            break;
        }
        case OutputTo::kClosed:
            break;
    }
    fds.err = TempFile("errors");
    // Catches a failed open of inputPath or /dev/full. With kClosed, `out` is meant to stay -1.
    if (fds.in < 0 || (launch.output != OutputTo::kClosed && fds.out < 0)) {
        throw std::runtime_error("cannot open the streams of the program");
    }
    return fds;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void Child(const Launch& launch, const Descriptors& fds, char* const argv[]) {
    for (int unused : {fds.inputLater, fds.outputReader}) {
        if (unused >= 0) {
            close(unused);  // or the input would never end, the reader never leave
        }
    }
    dup2(fds.in, 0);
    if (launch.output == OutputTo::kClosed) {
        close(1);
    } else {
        dup2(fds.out, 1);
    }
    dup2(fds.err, 2);
    if (launch.addressSpaceKiB > 0) {
        // The limits are kept across exec, so they bind the program, and valgrind too when it runs
        // in front. A value of 1024 KiB becomes 1048576 bytes.
        const rlim_t bytes = static_cast<rlim_t>(launch.addressSpaceKiB) * 1024;
        const struct rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (launch.fileSizeKiB > 0) {
        const rlim_t bytes = static_cast<rlim_t>(launch.fileSizeKiB) * 1024;
        const struct rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // An ignored signal stays ignored across exec: give the program the
    // default, as a shell would.
    struct sigaction deflt = {};
    deflt.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &deflt, nullptr);
    // Writing past the file size limit raises SIGXFSZ. Its default action ends the process, which
    // the parent then sees as -SIGXFSZ.
    sigaction(SIGXFSZ, &deflt, nullptr);
    execv(argv[0], argv);
    // Reached only when execv fails. _exit runs no exit handlers and flushes no stdio buffers
    // copied from the parent, which would otherwise be written twice.
    _exit(126);
}

}  // namespace

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // A write may take only part: if 4 of 10 bytes go out, the next call starts at byte 4 with
        // 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// The pointers hold only while the vector and its strings stay unchanged, so callers finish the
// list of words first. An empty string still gives a valid pointer, to its terminating null.
std::vector<char*> ArgumentPointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(&s[0]);
    }
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> MemcheckCommand() {
    const char* valgrind = std::getenv("SORVELT_VALGRIND");
    // An empty variable counts as unset, so the program then runs directly.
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

bool UnderValgrind() {
    return !MemcheckCommand().empty();
}

Launched LaunchProgram(const Launch& launch) {
    // The test writes into pipes whose reader may be gone.
    std::signal(SIGPIPE, SIG_IGN);
    const Descriptors fds = Open(launch);

    std::vector<std::string> argStrings;
    if (launch.underValgrind) {
        // When this is empty, the program itself becomes argv[0]; otherwise valgrind does. Either
        // way the first word is the path that execv takes.
        argStrings = MemcheckCommand();
    }
    argStrings.push_back(launch.program.empty() ? SORVELT_PROGRAM : launch.program);
    argStrings.insert(argStrings.end(), launch.args.begin(), launch.args.end());
    // Built before the fork because the child must not allocate memory.
    std::vector<char*> argv = ArgumentPointers(argStrings);

    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (pid == 0) {
        Child(launch, fds, argv.data());
    }
    // The child has its own copy. If the reading end of the input pipe stayed open here, writing
    // lateInput to a program that has left would not fail.
    close(fds.in);
    Launched result;
    if (launch.output == OutputTo::kPipeHead) {
        // Must come before ReadHead: while this process held a writing end, a program that ended
        // before headBytes would never bring the end of file.
        close(fds.out);
        // ReadHead closes its end before lateInput is sent, so input that comes late finds the
        // output pipe already without a reader.
        result.output = ReadHead(fds.outputReader, launch.headBytes);
        WriteAll(fds.inputLater, launch.lateInput);  // the program may be gone
        close(fds.inputLater);
    }
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3, and a death by SIGKILL gives -9.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    // Read only after the wait, when the output is complete. For kDevFull and kClosed `output`
    // stays empty.
    if (launch.output == OutputTo::kFile) {
        result.output = ReadAll(fds.out);
    }
    // With kPipeHead this descriptor was closed before the reading, and its number must not be
    // closed twice.
    if (fds.out >= 0 && launch.output != OutputTo::kPipeHead) {
        close(fds.out);
    }
    result.errors = ReadAll(fds.err);
    close(fds.err);
    return result;
}

bool StartPiped(const std::vector<std::string>& command, int* pid, int* toChild, int* fromChild) {
    std::signal(SIGPIPE, SIG_IGN);
    // Both pipes are named from the child's side: it reads in[0] and writes out[1], and the caller
    // keeps in[1] and out[0].
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        return false;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    std::vector<std::string> words = command;
    std::vector<char*> argv = ArgumentPointers(words);
    const pid_t child = fork();
    if (child == 0) {
        // The copies that dup2 makes do not carry close-on-exec, so 0 and 1 survive the exec while
        // the four original ends vanish.
        dup2(in[0], 0);
        dup2(out[1], 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    // If this end stayed open here, reading from the child would never reach end of file.
    close(out[1]);
    // The child's ends are closed by now, so only the caller's two remain. The out parameters are
    // left untouched.
    if (child < 0) {
        close(in[1]);
        close(out[0]);
        return false;
    }
    *pid = child;
    *toChild = in[1];
    *fromChild = out[0];
    return true;
}
