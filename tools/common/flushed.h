#ifndef SORVELT_TOOLS_COMMON_FLUSHED_H
#define SORVELT_TOOLS_COMMON_FLUSHED_H

#include <cstdio>

// Whether everything written so far has reached the stream's file. errno is
// cleared first, so that after a failure it holds this flush's error or
// none, never an older one.
bool Flushed(FILE* out);

#endif
