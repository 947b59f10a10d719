#ifndef SORVELT_TOOLS_COMMON_TOOL_PLATFORM_H
#define SORVELT_TOOLS_COMMON_TOOL_PLATFORM_H

// What a tool needs of its system before it writes: where a reader can leave
// a pipe, its leaving becomes a failed write that the tool reports, not a
// signal that ends it without a word.
void PrepareToolOutput();

#endif
