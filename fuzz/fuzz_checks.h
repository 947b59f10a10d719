#ifndef SORVELT_FUZZ_FUZZ_CHECKS_H
#define SORVELT_FUZZ_FUZZ_CHECKS_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/sorvelt_system.h"
#include "tests/support/checked_system.h"

// A checked system whose computer players draw from a generator seeded by the
// fuzzer, not by the clock, so that an input plays the same game on every
// run. The random player seeds the process-wide generator when it is made,
// inside SetupPlayers; the seed is set again right after, when a computer
// was seated. Nothing draws from the generator before a set-up has seated
// one.
class SeededSystem : public CheckedSystem {
  public:
    SeededSystem(ISorveltSystem* real, unsigned seed)
        : CheckedSystem(real,
                        [](const std::string& violation) {
                            std::fprintf(stderr, "invariant violated: %s\n", violation.c_str());
                            std::abort();
                        }),
          seed_(seed) {}

    bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) override {
        const bool ok = CheckedSystem::SetupPlayers(black, white);
        // Seeding is dear (hundreds of steps of the generator); two people
        // draw nothing until the next set-up seeds again.
        if (ok && (black->kind == AI || white->kind == AI)) {
            std::srand(seed_);
        }
        return ok;
    }
    // The seed of the next set-up.
    void SetSeed(unsigned seed) { seed_ = seed; }

  private:
    unsigned seed_;
};

// A system whose invariants are checked around every operation; a violation
// is printed and stops the fuzzer with the input that caused it.
inline SeededSystem* NewCheckedSystem(unsigned seed) {
    ISorveltSystem* real = CreateSorveltSystem();
    if (real == nullptr) {
        std::abort();
    }
    return new SeededSystem(real, seed);
}

// FNV-1a over the input: a seed that changes with every byte.
inline unsigned SeedOf(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619u;
    }
    return hash;
}

#endif
