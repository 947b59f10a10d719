/*
 * Flushes a stream; ferror also reports writes that failed earlier.
 */
#include "tools/common/flushed.h"

#include <cerrno>

bool Flushed(FILE* out) {
    errno = 0;
    return std::fflush(out) == 0 && !std::ferror(out);
}
