#ifndef SORVELT_TOOLS_COMMON_SECONDS_SINCE_H
#define SORVELT_TOOLS_COMMON_SECONDS_SINCE_H

#include <chrono>

// Wall-clock seconds, as the tools report how long a step took.
inline double SecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

#endif
