#ifndef SORVELT_AI_SEARCH_ROOT_VARIETY_H
#define SORVELT_AI_SEARCH_ROOT_VARIETY_H

#include <cstdint>

// A player's own generator for its choice among moves of nearly equal value;
// never the process-wide one, which belongs to the random player.
class VarietyRandom {
  public:
    explicit VarietyRandom(uint64_t seed = 0) : state_(seed) {}

    void Seed(uint64_t seed) { state_ = seed; }

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 to n - 1; 0 for n below 2.
    int Below(int n) { return n < 2 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t state_;
};

// At the root, every move within `margin` (evaluation units) of the best is
// searched to its exact value and the move is drawn among them. Off with a
// margin of 0 or no generator.
struct RootVariety {
    int margin = 0;
    VarietyRandom* random = nullptr;

    bool On() const { return margin > 0 && random != nullptr; }
};

#endif
