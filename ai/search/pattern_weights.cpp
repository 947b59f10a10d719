#include "ai/search/pattern_weights.h"

#include <atomic>
#include <mutex>
#include <new>

namespace {

// The packed weights of ai/search/pattern_weights.bin (written by
// tools/train/train_patterns), as the build makes them a string literal.
const char kPacked[] =
#include "pattern_weights_data.inc"
    ;

constexpr size_t kWeightCount = size_t{kPatternStages} * kPatternStageSize;

bool ReadNumber(const unsigned char* bytes, size_t size, size_t* at, uint32_t* value) {
    uint32_t v = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        if (*at >= size) {
            return false;
        }
        const unsigned char byte = bytes[(*at)++];
        v |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            *value = v;
            return true;
        }
    }
    return false;
}

// The unpacked weights, made on first use: a program that never evaluates
// by them (the default build's) neither holds nor maps them.
struct Holder {
    std::mutex mutex;
    std::atomic<const PatternWeights*> ready{nullptr};
    int16_t* weights = nullptr;
    PatternWeights view;

    ~Holder() { delete[] weights; }
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

}  // namespace

bool UnpackPatternWeights(const unsigned char* bytes, size_t size, int16_t* weights, size_t count) {
    size_t at = 0;
    size_t written = 0;
    while (at < size) {
        uint32_t zeros = 0;
        uint32_t zigzag = 0;
        if (!ReadNumber(bytes, size, &at, &zeros) || !ReadNumber(bytes, size, &at, &zigzag) ||
            zeros >= count - written || zigzag > 0xFFFF) {
            return false;
        }
        for (uint32_t i = 0; i < zeros; ++i) {
            weights[written++] = 0;
        }
        weights[written++] =
            static_cast<int16_t>((zigzag & 1) ? -static_cast<int32_t>(zigzag >> 1) - 1
                                              : static_cast<int32_t>(zigzag >> 1));
    }
    while (written < count) {
        weights[written++] = 0;
    }
    return true;
}

const PatternWeights* BuiltinPatternWeights() {
    Holder& h = TheHolder();
    if (const PatternWeights* w = h.ready.load(std::memory_order_acquire)) {
        return w;
    }
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.weights == nullptr) {
        // Null when out of memory; a later call tries again.
        h.weights = new (std::nothrow) int16_t[kWeightCount];
        if (h.weights == nullptr) {
            return nullptr;
        }
        // The bytes are the program's own; should they not fit, no weight
        // rather than half of them.
        if (!UnpackPatternWeights(reinterpret_cast<const unsigned char*>(kPacked),
                                  sizeof(kPacked) - 1, h.weights, kWeightCount)) {
            for (size_t i = 0; i < kWeightCount; ++i) {
                h.weights[i] = 0;
            }
        }
        h.view.weights = h.weights;
        h.ready.store(&h.view, std::memory_order_release);
    }
    return &h.view;
}
