#ifndef SORVELT_TOOLS_SOLVE_SOLVE_OPTIONS_H
#define SORVELT_TOOLS_SOLVE_SOLVE_OPTIONS_H

#include <cstdint>
#include <string>

#include "tools/common/tool_usage.h"

// What the solve tool was asked to do. An option goes into this parser and
// this struct alone; the loop over the lines reads it from here.
struct SolveOptions {
    bool check = false;          // solve again by plain alpha-beta
    double seconds = 0;          // the most a position may take; 0: no limit
    int64_t nodes = 0;           // the most nodes of the caller's thread; 0: no limit
    int threads = 0;             // the threads to solve on; 0: one a core
    bool idle = false;           // report each thread's share of time spent waiting
    const char* path = nullptr;  // null: standard input
};

// With kRefused, the reason is in *error.
ToolRequest ParseSolveOptions(int argc, char** argv, SolveOptions* options, std::string* error);

// The usage text, every line ended.
const char* SolveUsage();

#endif
