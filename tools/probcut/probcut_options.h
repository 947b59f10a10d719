#ifndef SORVELT_TOOLS_PROBCUT_PROBCUT_OPTIONS_H
#define SORVELT_TOOLS_PROBCUT_PROBCUT_OPTIONS_H

#include <string>

#include "tools/common/tool_usage.h"

// What the measurement of Multi-ProbCut's lines was asked to do.
struct ProbCutOptions {
    int games = 200;
    unsigned seed = 1;
    int depth = 10;
    int endEmpties = 20;
    int threads = 1;
    const char* out = nullptr;
    const char* samples = nullptr;  // null: nothing kept
};

// kRefused, with the reason in *error, when an option is unknown, lacks its
// value or is not a whole number in its range, or --out is missing.
ToolRequest ParseProbCutOptions(int argc, char** argv, ProbCutOptions* o, std::string* error);

// The usage text, every line ended.
const char* ProbCutUsage();

#endif
