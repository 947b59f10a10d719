#ifndef SORVELT_TESTS_SUPPORT_POSIX_LAUNCH_H
#define SORVELT_TESTS_SUPPORT_POSIX_LAUNCH_H

#include <cstddef>
#include <string>
#include <vector>

// Runs of the built program (or another) against what POSIX systems can do to
// a process: a limited address space, standard output on a full device,
// closed, or a pipe whose reader leaves early, standard input that cannot be
// read. Standard error is always kept.

enum class InputFrom {
    kFile,       // the bytes in a file, then the end of input
    kPath,       // the path inputPath, opened for reading
    kFailAfter,  // a socket that gives the bytes, then a read error (ECONNRESET)
};

enum class OutputTo {
    kFile,      // a temporary file, read back afterwards
    kDevFull,   // /dev/full: every write fails with ENOSPC
    kClosed,    // no descriptor 1 at all
    kPipeHead,  // a pipe whose reader takes headBytes and closes its end
};

struct Launch {
    std::string program;  // empty for the built game
    std::vector<std::string> args;
    std::string input;
    InputFrom from = InputFrom::kFile;
    std::string inputPath;
    OutputTo output = OutputTo::kFile;
    // With kPipeHead the input arrives through a pipe: `input` at once,
    // `lateInput` only after the reader has left, so that the program meets
    // the closed pipe at its next write, whatever the timing. Until then it
    // must write at least headBytes.
    size_t headBytes = 100;
    std::string lateInput;
    long addressSpaceKiB = 0;   // as `ulimit -v`; 0 leaves it unlimited
    long fileSizeKiB = 0;       // as `ulimit -f`; 0 leaves it unlimited
    bool underValgrind = true;  // when SORVELT_VALGRIND names valgrind
};

struct Launched {
    std::string output;  // standard output as far as it was read
    std::string errors;  // standard error
    int status = -1000;  // exit status as the shell sees it (0..255), or -signal
};

Launched LaunchProgram(const Launch& launch);

// Writes every byte, going on after interruptions; false when a write fails.
bool WriteAll(int fd, const std::string& bytes);

// The strings as an argument or environment vector for exec, null-ended; it
// points into the strings.
std::vector<char*> ArgumentPointers(std::vector<std::string>& strings);

// Starts `command` (its program's path first) as a child whose standard
// input and output are pipes to us, close-on-exec so that a second child
// holds none of them open, with SIGPIPE ignored here so that a child that
// left shows as a failed write. False, and nothing started, when a pipe or
// the process cannot be had; an exec that fails ends the child with 127.
bool StartPiped(const std::vector<std::string>& command, int* pid, int* toChild, int* fromChild);

// Under SORVELT_VALGRIND (the path of valgrind) every run is checked by
// memcheck: the words that go before the program, so that any error or any
// byte not freed changes the exit status; empty otherwise.
std::vector<std::string> MemcheckCommand();

// Whether the runs are checked by valgrind's memcheck.
bool UnderValgrind();

#endif
