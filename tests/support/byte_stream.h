#ifndef SORVELT_TESTS_SUPPORT_BYTE_STREAM_H
#define SORVELT_TESTS_SUPPORT_BYTE_STREAM_H

#include <cstdio>
#include <functional>
#include <string>

// Streams over bytes in memory or in a scratch file, whichever the system
// offers; every byte passes unchanged (binary mode).

// A stream that reads the bytes; the caller closes it.
FILE* InputStream(const std::string& bytes);

// What `write` writes into a stream, as raw bytes.
std::string Capture(const std::function<void(FILE* out)>& write);

#endif
