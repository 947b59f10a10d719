#ifndef SORVELT_TESTS_SUPPORT_ALLOC_SWEEP_H
#define SORVELT_TESTS_SUPPORT_ALLOC_SWEEP_H

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "tests/support/failing_alloc.h"

namespace failing_alloc {

// Runs the scenario for n = 1, 2, ... until a run meets no refusal; the
// scenario arms FailAt(n) where its part under test begins. Stops early on a
// fatal test failure. Returns the number of allocations of the clean run.
inline uint64_t Sweep(const std::function<void(uint64_t n)>& scenario) {
    for (uint64_t n = 1;; ++n) {
        scenario(n);
        const bool failed = Failed();
        const uint64_t count = Count();
        FailAt(0);
        if (::testing::Test::HasFatalFailure() || !failed) {
            return count;
        }
    }
}

}  // namespace failing_alloc

#endif
