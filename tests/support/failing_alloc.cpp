/*
 * A counter in file-wide state decides, through the filter that FailAt installs, which nothrow
 * allocations to refuse.
 */
#include "tests/support/failing_alloc.h"

#include "engine/global_new.h"

namespace {

uint64_t gCount = 0;
uint64_t gFailAt = 0;
bool gAndAfter = false;
uint64_t gFailures = 0;

// A depth rather than a flag, so that Suspend scopes can nest.
int gSuspended = 0;

bool ShouldFail() {
    if (gSuspended != 0) {
        return false;
    }
    ++gCount;
    // With gFailAt at 3, the third call alone fails; with gAndAfter, the fourth and later ones
    // too.
    const bool fail = gFailAt != 0 && (gCount == gFailAt || (gAndAfter && gCount > gFailAt));
    gFailures += fail;
    return fail;
}

}  // namespace

namespace failing_alloc {

void FailAt(uint64_t n, bool andAfter) {
    SetNothrowAllocationFilter(&ShouldFail);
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
