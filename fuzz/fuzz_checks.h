#ifndef SORVELT_FUZZ_FUZZ_CHECKS_H
#define SORVELT_FUZZ_FUZZ_CHECKS_H

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/sorvelt_system.h"
#include "tests/support/checked_system.h"

// A system whose invariants are checked around every operation; a violation
// is printed and stops the fuzzer with the input that caused it.
inline CheckedSystem* NewCheckedSystem() {
    ISorveltSystem* real = CreateSorveltSystem();
    if (real == nullptr) {
        std::abort();
    }
    return new CheckedSystem(real, [](const std::string& violation) {
        std::fprintf(stderr, "invariant violated: %s\n", violation.c_str());
        std::abort();
    });
}

#endif
