#ifndef SORVELT_TOOLS_COMMON_TOOL_PLATFORM_H
#define SORVELT_TOOLS_COMMON_TOOL_PLATFORM_H

#include <cstdio>

// What a tool needs of its system before it writes: where a reader can leave
// a pipe or a file outgrow its limit (`ulimit -f`), that becomes a failed
// write that the tool reports, not a signal that ends it without a word.
void PrepareToolOutput();

// The error that a write of no bytes to the stream's file meets (a full
// device, a closed descriptor), or 0. Nothing reaches the file, so that a
// long run finds out at its start what would refuse its output at the end.
int ProbeWrite(FILE* out);

// Whether the stream is a terminal, where a person watches a progress line.
bool IsTerminal(FILE* stream);

// Bytes read from the stream as they are, without a system's conversion of
// line ends (a binary record read from standard input).
void ReadBytesAsTheyAre(FILE* in);

#endif
