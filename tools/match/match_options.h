#ifndef SORVELT_TOOLS_MATCH_MATCH_OPTIONS_H
#define SORVELT_TOOLS_MATCH_MATCH_OPTIONS_H

#include <cstdint>
#include <string>

#include "tools/common/tool_usage.h"

// What the match tool was asked to do. An option goes into this parser and
// this struct alone.
struct MatchOptions {
    int saveEmpties = -1;            // with savePath: the positions to save
    const char* savePath = nullptr;  // null: nothing saved
    const char* first = nullptr;     // the players' names, as given
    const char* second = nullptr;
    int games = 0;
    uint32_t seed = 1;
    int randomPlies = 0;
    int threads = 0;  // each search player's threads; 0: one a core
};

// With kRefused, the reason is in *error.
ToolRequest ParseMatchOptions(int argc, char** argv, MatchOptions* options, std::string* error);

// The usage text, every line ended.
const char* MatchUsage();

#endif
