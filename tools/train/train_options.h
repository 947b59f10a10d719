#ifndef SORVELT_TOOLS_TRAIN_TRAIN_OPTIONS_H
#define SORVELT_TOOLS_TRAIN_TRAIN_OPTIONS_H

#include <cstdint>
#include <string>

#include "ai/search/pattern_weights.h"
#include "tools/common/tool_usage.h"
#include "tools/train/pattern_fit.h"

// What the training run was asked to do.
struct TrainOptions {
    uint64_t seed = 1;
    int games = 1000;
    int exactEmpties = 20;
    // Games after the first `exactGames` (whole chunks) are solved from
    // `restEmpties` only, their positions in between left out: many more
    // positions for the upper stages, whose labels are searches, at little cost.
    int exactGames = 0;
    int restEmpties = 14;
    int playDepth = 4;
    int labelDepth = kPatternStageEmpties;
    int threads = 6;
    int chunkGames = 500;
    int testGames = 200;
    int testFrom = 20;
    int testTo = 24;
    int stopAfter = 0;
    FitSettings fit;
    std::string chunks = "train-chunks";
    const char* out = nullptr;
};

// kRefused, with the reason in *error, when an option is unknown, lacks its
// value or is not a whole number in its range.
ToolRequest ParseTrainOptions(int argc, char** argv, TrainOptions* o, std::string* error);

// The usage text, every line ended.
const char* TrainUsage();

#endif
