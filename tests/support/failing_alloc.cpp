#include "tests/support/failing_alloc.h"

#include <new>

namespace {

uint64_t gCount = 0;
uint64_t gFailAt = 0;
bool gAndAfter = false;
uint64_t gFailures = 0;

int gSuspended = 0;

bool ShouldFail() {
    if (gSuspended != 0) {
        return false;
    }
    ++gCount;
    const bool fail = gFailAt != 0 && (gCount == gFailAt || (gAndAfter && gCount > gFailAt));
    gFailures += fail;
    return fail;
}

}  // namespace

namespace failing_alloc {

void FailAt(uint64_t n, bool andAfter) {
    gCount = 0;
    gFailAt = n;
    gAndAfter = andAfter;
    gFailures = 0;
}

Suspend::Suspend() {
    ++gSuspended;
}
Suspend::~Suspend() {
    --gSuspended;
}

uint64_t Count() {
    return gCount;
}
bool Failed() {
    return gFailures != 0;
}
uint64_t Failures() {
    return gFailures;
}

}  // namespace failing_alloc

// Forwarding to the throwing forms keeps every allocation paired with the
// matching delete, which the sanitizers check.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (ShouldFail()) {
        return nullptr;
    }
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (ShouldFail()) {
        return nullptr;
    }
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}
