/*
 * Counts the set bits of the process affinity mask.
 */
#include "ai/search/processors.h"

#include <windows.h>

int ProcessorsAllowed() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) {
        return 0;
    }
    int count = 0;
    // Each step clears the lowest set bit: binary 1011 takes three.
    for (; process != 0; process &= process - 1) {
        ++count;
    }
    return count;
}
