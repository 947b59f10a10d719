/*
 * Counts the processors in the calling thread's affinity mask, using sched_getaffinity.
 */
#include "ai/search/processors.h"

#include <sched.h>

int ProcessorsAllowed() {
#ifdef CPU_COUNT
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return CPU_COUNT(&set);
    }
#endif
    return 0;
}
