#ifndef SORVELT_TOOLS_TRAIN_PATTERN_FIT_H
#define SORVELT_TOOLS_TRAIN_PATTERN_FIT_H

#include <cstdint>
#include <string>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/pattern_evaluation.h"
#include "tools/common/worker_pool.h"

// A labelled position as the fit sees it: its configurations (each the first
// of those a mirror image maps onto it, so that both share one weight), its
// mobility and parity, and its value in hundredths of a disc.
struct FitSample {
    uint32_t indices[kPatternGroups];
    int8_t mobility;
    uint8_t parity;
    float target;
};

FitSample MakeFitSample(const Bitboard& b, int label);

struct FitSettings {
    int epochs = 300;
    // Pulls each weight towards 0 as this many positions that saw it at 0 would.
    float lambda = 2.0f;
};

// Regularised least squares over one stage's weights by gradient descent,
// each weight's step scaled by how often it occurs; `weights` holds
// kPatternStageSize values, in hundredths of a disc. With a pool, the
// gradient is summed on its threads, over slices of the samples that do not
// depend on their number: the same weights with any number of threads.
void FitStage(const std::vector<FitSample>& samples, const FitSettings& settings,
              std::vector<float>* weights, WorkerPool* pool = nullptr);

// Rounds to the stored form, mirror images given the weight of the one they
// share it with.
void StoreStage(const std::vector<float>& weights, int16_t* stage);

// The root mean square error in discs of the stored weights on `samples`.
double RmsError(const std::vector<FitSample>& samples, const int16_t* stage);

// The packed form that UnpackPatternWeights reads.
std::string PackWeights(const int16_t* weights, size_t count);

#endif
