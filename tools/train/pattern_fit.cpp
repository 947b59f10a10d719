/*
 * Fits one stage of pattern weights to labelled positions and packs the result. MakeFitSample
 * turns a position into indices, replacing each by the one it shares with its mirror image;
 * FitStage trains weights on those samples, StoreStage spreads them back to both images as rounded
 * 16-bit values, and RmsError and PackWeights work on that stored form. The table from Shared ties
 * the steps together: training leaves the weight of the larger image at 0, so the weights must go
 * through StoreStage before they serve unmapped indices.
 */
#include "tools/train/pattern_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// The digits of each kind of group, and where its mirror image puts each.
struct GroupKind {
    uint32_t offset;
    int digits;
    // Place d of the mirrored configuration takes the digit at place mirror[d]; entries from
    // `digits` on are not read.
    int mirror[10];
};

// Each mirror must be its own inverse, or two images would not agree on the smaller one. The 2x5
// corner maps to itself and shares nothing.
constexpr GroupKind kKinds[] = {
    {kEdgeOffset, 10, {7, 6, 5, 4, 3, 2, 1, 0, 9, 8}},
    {kCorner3x3Offset, 9, {0, 3, 6, 1, 4, 7, 2, 5, 8}},
    {kCorner2x5Offset, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {kRow2Offset, 8, {7, 6, 5, 4, 3, 2, 1, 0}},
    {kRow3Offset, 8, {7, 6, 5, 4, 3, 2, 1, 0}},
    {kRow4Offset, 8, {7, 6, 5, 4, 3, 2, 1, 0}},
    {kDiagonal8Offset, 8, {7, 6, 5, 4, 3, 2, 1, 0}},
    {kDiagonal7Offset, 7, {6, 5, 4, 3, 2, 1, 0}},
    {kDiagonal6Offset, 6, {5, 4, 3, 2, 1, 0}},
    {kDiagonal5Offset, 5, {4, 3, 2, 1, 0}},
    {kDiagonal4Offset, 4, {3, 2, 1, 0}},
};

std::vector<uint32_t> MakeShared() {
    std::vector<uint32_t> shared(kPatternStageSize);
    for (uint32_t i = 0; i < kPatternStageSize; ++i) {
        // Indices that no group covers keep themselves, so StoreStage can look up every index the
        // same way.
        shared[i] = i;
    }
    for (const GroupKind& kind : kKinds) {
        uint32_t size = 1;
        for (int d = 0; d < kind.digits; ++d) {
            size *= 3;
        }
        for (uint32_t config = 0; config < size; ++config) {
            int digit[10];
            uint32_t rest = config;
            for (int d = 0; d < kind.digits; ++d) {
                digit[d] = static_cast<int>(rest % 3);
                rest /= 3;
            }
            uint32_t mirrored = 0;
            uint32_t power = 1;
            for (int d = 0; d < kind.digits; ++d) {
                mirrored += power * static_cast<uint32_t>(digit[kind.mirror[d]]);
                power *= 3;
            }
            // The smaller number stands for both. In a row of 8 digits, configuration 1 has its 1
            // at place 0; mirrored, it lies at place 7, worth 2187, so 1 and 2187 both map to 1.
            shared[kind.offset + config] = kind.offset + (mirrored < config ? mirrored : config);
        }
    }
    return shared;
}

const std::vector<uint32_t>& Shared() {
    // Built once, on the first call; the language makes that first call safe from several threads.
    static const std::vector<uint32_t> shared = MakeShared();
    return shared;
}

}  // namespace

FitSample MakeFitSample(const Bitboard& b, int label) {
    FitSample s;
    PatternIndices(b, s.indices);
    const std::vector<uint32_t>& shared = Shared();
    for (uint32_t& index : s.indices) {
        index = shared[index];
    }
    // A difference of two counts of at most 64 fits in int8_t.
    s.mobility = static_cast<int8_t>(PopCount(LegalMoves(b.player, b.opponent)) -
                                     PopCount(LegalMoves(b.opponent, b.player)));
    s.parity = static_cast<uint8_t>(PopCount(Empties(b)) & 1);
    s.target = static_cast<float>(label);
    return s;
}

void FitStage(const std::vector<FitSample>& samples, const FitSettings& settings,
              std::vector<float>* weights, WorkerPool* pool) {
    std::vector<float>& w = *weights;
    w.assign(kPatternStageSize, 0.0f);
    // How strongly the samples bear on each weight: a count for configurations, parity and bias,
    // the sum of squares for mobility. It divides the gradient below.
    std::vector<double> occurrences(kPatternStageSize, 0.0);
    for (const FitSample& s : samples) {
        for (uint32_t index : s.indices) {
            occurrences[index] += 1.0;
        }
        occurrences[kMobilityOffset] += s.mobility * s.mobility;
        occurrences[kParityOffset] += s.parity;
        occurrences[kBiasOffset] += 1.0;
    }
    // Small fits are one slice; larger ones a fixed number, whatever the pool.
    const size_t slices = samples.size() < 4096 ? 1 : 16;
    std::vector<std::vector<double>> gradients(slices, std::vector<double>(kPatternStageSize));
    const auto sliceGradient = [&](size_t slice) {
        std::vector<double>& gradient = gradients[slice];
        std::fill(gradient.begin(), gradient.end(), 0.0);
        // Neighbouring slices share their bound, so no sample is missed or taken twice: with 5000
        // samples and 16 slices, slice 1 runs from 312 up to 625.
        const size_t from = samples.size() * slice / slices;
        const size_t to = samples.size() * (slice + 1) / slices;
        for (size_t i = from; i < to; ++i) {
            const FitSample& s = samples[i];
            double predicted =
                w[kBiasOffset] + w[kMobilityOffset] * s.mobility + w[kParityOffset] * s.parity;
            for (uint32_t index : s.indices) {
                predicted += w[index];
            }
            const double residual = s.target - predicted;
            for (uint32_t index : s.indices) {
                gradient[index] += residual;
            }
            gradient[kMobilityOffset] += residual * s.mobility;
            gradient[kParityOffset] += residual * s.parity;
            gradient[kBiasOffset] += residual;
        }
    };
    std::vector<double> velocity(kPatternStageSize, 0.0);
    // Every weight moves at once: each alone would take the whole residual.
    const double rate = 1.0 / (kPatternGroups + 3);
    const double momentum = 0.9;
    for (int epoch = 0; epoch < settings.epochs; ++epoch) {
        if (pool != nullptr && slices > 1) {
            // Each slice writes to its own gradient and only reads w, so slices need no lock; all
            // must be done before the sum and the update below.
            pool->Run(slices, [&](size_t slice, int) { sliceGradient(slice); });
        } else {
            for (size_t slice = 0; slice < slices; ++slice) {
                sliceGradient(slice);
            }
        }
        // Adding in slice order, not in order of completion, keeps the rounding the same for any
        // number of threads. The sum overwrites slice 0, which the next epoch clears.
        std::vector<double>& gradient = gradients[0];
        for (size_t slice = 1; slice < slices; ++slice) {
            const std::vector<double>& more = gradients[slice];
            for (uint32_t j = 0; j < kPatternStageSize; ++j) {
                gradient[j] += more[j];
            }
        }
        for (uint32_t j = 0; j < kPatternStageSize; ++j) {
            // An unseen weight stays at 0; with a lambda of 0 its step would be 0 / 0.
            if (occurrences[j] == 0.0) {
                continue;
            }
            // With lambda 2, a weight at 0 seen 8 times with a residual of 100 each has gradient
            // 800 and step 800 / 10 = 80, where the plain mean would be 100.
            const double step =
                (gradient[j] - settings.lambda * w[j]) / (occurrences[j] + settings.lambda);
            // Under a constant step the velocity grows towards ten times rate * step.
            velocity[j] = momentum * velocity[j] + rate * step;
            w[j] += static_cast<float>(velocity[j]);
        }
    }
}

void StoreStage(const std::vector<float>& weights, int16_t* stage) {
    const std::vector<uint32_t>& shared = Shared();
    for (uint32_t j = 0; j < kPatternStageSize; ++j) {
        const float v = std::round(weights[shared[j]]);
        // Clamped before the cast, as converting a float outside the range of int16_t is
        // undefined.
        stage[j] = static_cast<int16_t>(v > 32767.0f ? 32767.0f : v < -32767.0f ? -32767.0f : v);
    }
}

double RmsError(const std::vector<FitSample>& samples, const int16_t* stage) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const FitSample& s : samples) {
        int predicted = stage[kBiasOffset] + stage[kMobilityOffset] * s.mobility +
                        stage[kParityOffset] * s.parity;
        for (uint32_t index : s.indices) {
            predicted += stage[index];
        }
        // Target and prediction are in hundredths; the division gives discs.
        const double error = (s.target - predicted) / 100.0;
        sum += error * error;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Writes each nonzero weight as two numbers: the zeros skipped before it, then its value. Weights
// 0, 0, -3 become the bytes 2 and 5. Zeros at the end write nothing, so a reader has to know the
// count from elsewhere.
std::string PackWeights(const int16_t* weights, size_t count) {
    std::string bytes;
    // Seven bits a byte, lowest first, with the top bit set on all but the last: 600 becomes 0xD8
    // 0x04.
    const auto number = [&bytes](uint32_t v) {
        while (v >= 0x80) {
            bytes.push_back(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        bytes.push_back(static_cast<char>(v));
    };
    uint32_t zeros = 0;
    for (size_t i = 0; i < count; ++i) {
        if (weights[i] == 0) {
            ++zeros;
            continue;
        }
        const int32_t v = weights[i];
        number(zeros);
        // The sign goes into the lowest bit, so small values of either sign stay short: 3 gives 6
        // and -3 gives 5. The -1 uses the code that a negative zero would waste.
        number(v < 0 ? (static_cast<uint32_t>(-v - 1) << 1) | 1 : static_cast<uint32_t>(v) << 1);
        zeros = 0;
    }
    return bytes;
}
