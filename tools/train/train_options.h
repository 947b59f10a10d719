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
    int games = 1000, exactEmpties = 20;
    // Games after the first `exactGames` (whole chunks) are solved from
    // `restEmpties` only, their positions in between left out: many more
    // positions for the upper stages, whose labels are searches, at little cost.
    int exactGames = 0, restEmpties = 14;
    int playDepth = 4, labelDepth = kPatternStageEmpties;
    int threads = 6, chunkGames = 500;
    int testGames = 200, testFrom = 20, testTo = 24;  // the test set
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
