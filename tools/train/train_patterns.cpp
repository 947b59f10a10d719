// Learns the pattern weights from positions the program plays and solves
// itself, stage by stage from the end of the game backwards, and writes
// them as the packed literal that the program is built with.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ai/search/pattern_weights.h"
#include "tools/common/output_check.h"
#include "tools/common/seconds_since.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/train/pattern_fit.h"
#include "tools/train/train_options.h"
#include "tools/train/training_chunks.h"
#include "tools/train/training_gather.h"
#include "tools/train/training_positions.h"
#include "tools/train/training_summary.h"
#include "tools/train/training_workers.h"

namespace {

constexpr const char* kTool = "train_patterns";
constexpr size_t kWeightCount = size_t{kPatternStages} * kPatternStageSize;

// Nine games of ten are fitted; the tenth is held back to measure.
bool HeldBack(const Labelled& p) {
    return p.game % 10 == 9;
}

// Labels the stage's positions above the solved ones by searches, whose
// leaves lie in the stages already fitted; returns how many.
size_t LabelBySearch(const TrainOptions& o, int low, int high, const PatternWeights& weights,
                     TrainingWorkers* w, std::vector<Labelled>* positions) {
    std::vector<size_t> searched;
    for (size_t i = 0; i < positions->size(); ++i) {
        const int empties = PopCount(Empties((*positions)[i].board));
        if (empties >= low && empties <= high && empties > o.exactEmpties) {
            searched.push_back(i);
        }
    }
    w->pool.Run(searched.size(), [&](size_t i, int worker) {
        Labelled& p = (*positions)[searched[i]];
        p.label = SearchLabel(p.board, o.labelDepth, weights, w->Table(worker));
    });
    return searched.size();
}

// Fits one stage and reports it; false when the held-back error did not fall.
bool FitOneStage(const TrainOptions& o, int stage, TrainingWorkers* w,
                 std::vector<Labelled>* positions, int16_t* stored) {
    const auto began = std::chrono::steady_clock::now();
    const int low = stage * kPatternStageEmpties;
    const int high = low + kPatternStageEmpties - 1;
    const PatternWeights weights{stored};
    const size_t searched = LabelBySearch(o, low, high, weights, w, positions);
    // The stage learns from the two empty-square counts on each side of it
    // too, for more data: those below fitted already, those above when they
    // are solved (their searches need this stage).
    std::vector<FitSample> fitted;
    std::vector<FitSample> held;
    for (const Labelled& p : *positions) {
        const int empties = PopCount(Empties(p.board));
        if (HeldBack(p) && empties >= low && empties <= high) {
            held.push_back(MakeFitSample(p.board, p.label));
        } else if (!HeldBack(p) && empties >= low - 2 && empties <= high + 2 &&
                   p.label != kUnlabelled) {
            fitted.push_back(MakeFitSample(p.board, p.label));
        }
    }
    int16_t* stageWeights = stored + size_t{static_cast<unsigned>(stage)} * kPatternStageSize;
    const double before = RmsError(held, stageWeights);
    if (!fitted.empty()) {
        std::vector<float> fit;
        FitStage(fitted, o.fit, &fit, &w->pool);
        StoreStage(fit, stageWeights);
    }
    const double after = RmsError(held, stageWeights);
    std::printf("%5d %3d-%-3d %9zu %7zu %5zu %13.2f %12.2f %5.1f s\n", stage, low, high, searched,
                fitted.size(), held.size(), before, after, SecondsSince(began));
    std::fflush(stdout);
    const bool worse = !held.empty() && !fitted.empty() && after >= before;
    return !worse;
}

// Every stage in turn, from the end of the game; false when the held-back
// error of some stage did not fall.
bool FitStages(const TrainOptions& o, TrainingWorkers* w, std::vector<Labelled>* positions,
               int16_t* stored) {
    bool lowered = true;
    std::printf("stage empties  searched  fitted  held  error before  error after  time\n");
    for (int stage = 0; stage < kPatternStages; ++stage) {
        lowered = FitOneStage(o, stage, w, positions, stored) && lowered;
    }
    return lowered;
}

// The root mean square error in discs, by number of empty squares, of two
// sets of weights on the exactly solved test positions; returns the errors
// over all of them.
TestErrors ReportTestError(const TrainOptions& o, const std::vector<Chunk>& chunks,
                           const int16_t* before, const int16_t* after) {
    std::printf(
        "held-back test set, exact labels: error in discs, before by the built-in "
        "weights, after by the new ones\n");
    std::printf("empties positions  before   after\n");
    double sumBefore = 0.0;
    double sumAfter = 0.0;
    size_t all = 0;
    for (int e = o.testFrom; e <= o.testTo; ++e) {
        std::vector<FitSample> samples;
        for (const Chunk& c : chunks) {
            for (const auto& game : c.games) {
                for (const ChunkPosition& p : game) {
                    if (p.label != kUnlabelled && PopCount(Empties(p.board)) == e) {
                        samples.push_back(MakeFitSample(p.board, p.label));
                    }
                }
            }
        }
        const size_t stage = static_cast<size_t>(e / kPatternStageEmpties) * kPatternStageSize;
        const double b = before != nullptr ? RmsError(samples, before + stage) : 0.0;
        const double a = RmsError(samples, after + stage);
        sumBefore += b * b * static_cast<double>(samples.size());
        sumAfter += a * a * static_cast<double>(samples.size());
        all += samples.size();
        std::printf("%7d %9zu %7.2f %7.2f\n", e, samples.size(), b, a);
    }
    TestErrors errors;
    errors.positions = all;
    errors.haveBuiltin = before != nullptr;
    if (all > 0) {
        errors.builtin = std::sqrt(sumBefore / static_cast<double>(all));
        errors.fitted = std::sqrt(sumAfter / static_cast<double>(all));
        std::printf("    all %9zu %7.2f %7.2f\n", all, errors.builtin, errors.fitted);
    }
    return errors;
}

// A status of tool_status.h.
int WriteWeights(const char* path, const int16_t* stored) {
    const std::string packed = PackWeights(stored, kWeightCount);
    errno = 0;
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) {
        return ReportWriteFailure(kTool, path, errno);
    }
    const bool whole = std::fwrite(packed.data(), 1, packed.size(), f) == packed.size();
    const int error = errno;
    if (std::fclose(f) != 0 || !whole) {
        return ReportWriteFailure(kTool, path, whole ? errno : error);
    }
    std::printf("%zu bytes written to %s\n", packed.size(), path);
    return kToolDone;
}

}  // namespace

int main(int argc, char** argv) {
    TrainOptions o;
    int status = kToolDone;
    if (!StartTool(argc, argv, kTool, TrainUsage(), ParseTrainOptions, &o, &status)) {
        return status;
    }
    // Hours of work must not end in output that cannot be written.
    status = CheckOutputs(kTool, {o.out});
    if (status != kToolDone) {
        return status;
    }
    const auto start = std::chrono::steady_clock::now();
    if (!MakeFolder(o.chunks)) {
        std::fprintf(stderr, "train_patterns: cannot make the folder %s\n", o.chunks.c_str());
        return kToolUsage;
    }
    TrainingWorkers w(o.threads);
    if (!w.Allocate()) {
        std::fprintf(stderr, "train_patterns: out of memory\n");
        return kToolUsage;
    }
    std::vector<Chunk> testChunks;
    std::vector<Labelled> positions;
    const int gathered = GatherPositions(o, &w, &testChunks, &positions);
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    if (gathered != kToolDone) {
        return gathered;
    }
    std::unique_ptr<int16_t[]> stored(new (std::nothrow) int16_t[kWeightCount]());
    if (stored == nullptr) {
        std::fprintf(stderr, "train_patterns: out of memory\n");
        return kToolUsage;
    }
    const bool lowered = FitStages(o, &w, &positions, stored.get());
    const PatternWeights* builtin = BuiltinPatternWeights();
    const TestErrors test = ReportTestError(
        o, testChunks, builtin != nullptr ? builtin->weights : nullptr, stored.get());
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    if (o.out != nullptr) {
        if (const int written = WriteWeights(o.out, stored.get()); written != kToolDone) {
            return written;
        }
    }
    std::printf("total %.1f s; %s\n", SecondsSince(start), TrainingSummary(lowered, test).c_str());
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    return lowered ? kToolDone : kToolSomeFailed;
}
