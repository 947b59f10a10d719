#ifndef SORVELT_TTY_WRITE_ALL_H
#define SORVELT_TTY_WRITE_ALL_H

#include <cstddef>

// Writes every byte, going on after interruptions; false when a write fails.
// Safe in a signal handler.
bool WriteAll(int fd, const char* bytes, size_t size);

#endif
