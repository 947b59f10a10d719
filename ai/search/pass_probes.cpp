#include "ai/search/pass_probes.h"

#include <algorithm>

int PassProbes(int threads) {
    return std::min(kMaxPassProbes, (threads + 1) / 4);
}

int PassProbeBetas(int lower, int upper, int guess, int* spreadSoFar, int probes, int* betas) {
    const int spread = *spreadSoFar;
    if (lower == -64 || upper == 64) {
        *spreadSoFar *= 2;
    }
    probes = std::max(1, std::min(kMaxPassProbes, probes));
    int count = 0;
    const auto add = [&](int beta) {
        beta = std::max(lower + 1, std::min(upper, beta));
        if (count == 0 || betas[count - 1] < beta) {
            betas[count++] = beta;
        }
    };
    const int width = upper - lower;
    if (lower > -64 && upper < 64) {
        if (width <= probes) {
            for (int k = 1; k <= width; ++k) {
                add(lower + k);
            }
        } else {
            // Evenly: the largest part left is as small as it can be.
            for (int k = 1; k <= probes; ++k) {
                add(lower + (k * width + probes) / (probes + 1));
            }
        }
    } else if (lower > -64) {
        for (int k = 1; k <= probes; ++k) {
            add(lower + k * spread / 2);
        }
    } else if (upper < 64) {
        for (int k = probes; k >= 1; --k) {
            add(upper + 1 - k * spread / 2);
        }
    } else {
        // Two apart around the guess: one step then brackets a score near
        // it, and a second settles it.
        for (int k = 0; k < probes; ++k) {
            add(guess + 2 * k - probes + 1);
        }
    }
    return count;
}
