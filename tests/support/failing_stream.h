#ifndef SORVELT_TESTS_SUPPORT_FAILING_STREAM_H
#define SORVELT_TESTS_SUPPORT_FAILING_STREAM_H

#include <cstddef>
#include <cstdio>
#include <string>

// Standard streams that fail, made with the C library's fopencookie (glibc):
// for the POSIX test program only.

// A stream that reads the bytes, and then fails (EIO) instead of ending.
FILE* FailingInputStream(const std::string& bytes);

// An output that takes `limit` bytes and fails from then on (ENOSPC),
// counting the writes tried after its first failure. It must outlive the
// stream that Open makes.
struct FullSink {
    size_t limit = 0;
    size_t taken = 0;
    bool failed = false;
    int triedAgain = 0;

    FILE* Open();
};

#endif
