#ifndef SORVELT_TOOLS_PROBCUT_PROBCUT_OPTIONS_H
#define SORVELT_TOOLS_PROBCUT_PROBCUT_OPTIONS_H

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

// False when an option is unknown, lacks its value or is out of range, or
// --out is missing.
bool ParseProbCutOptions(int argc, char** argv, ProbCutOptions* o);

// The usage text, every line ended.
const char* ProbCutUsage();

#endif
