/*
 * Solves a position exactly by plain negamax on a 64-cell array, giving the fuzzer a result to
 * hold against the real solver. Reference lists the empty squares in a fixed order, and Search
 * plays each through Turned on its own copy of the board, then recurses with that square taken off
 * the list. Nothing is remembered between positions, so the work grows steeply with the number of
 * empty squares.
 */
#include "fuzz/reference_search.h"

namespace {

// Columns are square % 8 and rows square / 8, so direction d moves the index by kDy[d] * 8 +
// kDx[d]: direction 3 is one row on and one column back, a step of 7.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// How many squares lie beyond each square in each direction, so that the
// walks need no test of the board's edge.
struct Rays {
    int8_t length[64][8];
};

constexpr Rays MakeRays() {
    Rays r{};
    for (int s = 0; s < 64; ++s) {
        for (int d = 0; d < 8; ++d) {
            int n = 0;
            for (int x = s % 8 + kDx[d], y = s / 8 + kDy[d]; x >= 0 && x < 8 && y >= 0 && y < 8;
                 x += kDx[d], y += kDy[d]) {
                ++n;
            }
            r.length[s][d] = static_cast<int8_t>(n);
        }
    }
    return r;
}

constexpr Rays kRays = MakeRays();

}  // namespace

int Turned(const Cells& c, int square, int8_t side, Cells* after) {
    if (c.cell[square] != 0) {
        return 0;
    }
    int turned = 0;
    for (int d = 0; d < 8; ++d) {
        const int step = kDy[d] * 8 + kDx[d];
        const int length = kRays.length[square][d];
        int run = 0;
        while (run < length && c.cell[square + (run + 1) * step] == -side) {
            ++run;
        }
        // The run counts only when a disc of the mover closes it. Testing run == length first
        // keeps the read on the ray: from square 0 in direction 0 the length is 7, and after a run
        // of 7 the next index would be 8, a square of the next row.
        if (run == 0 || run == length || c.cell[square + (run + 1) * step] != side) {
            continue;
        }
        turned += run;
        // Just the changed cells are written, so the caller must pass a board that already equals
        // c.
        if (after != nullptr) {
            for (int k = 1; k <= run; ++k) {
                after->cell[square + k * step] = side;
            }
        }
    }
    if (after != nullptr && turned > 0) {
        after->cell[square] = side;
    }
    return turned;
}

namespace {

// Plain negamax with alpha-beta over the empty squares `open`, tried in the
// order of the list.
int Search(const Cells& c, const int8_t* open, int count, int8_t side, int alpha, int beta,
           bool passed) {
    // A real score lies in -64 to 64, so -65 also means that no square was playable.
    int best = -65;
    for (int i = 0; i < count && best < beta; ++i) {
        Cells after = c;
        if (Turned(c, open[i], side, &after) == 0) {
            continue;
        }
        int8_t rest[64];
        for (int k = 0, n = 0; k < count; ++k) {
            if (k != i) {
                rest[n++] = open[k];
            }
        }
        // The child sees the window negated and swapped, with the better of best and alpha as its
        // upper limit.
        const int v = -Search(after, rest, count - 1, static_cast<int8_t>(-side), -beta,
                              -(best > alpha ? best : alpha), false);
        best = v > best ? v : best;
    }
    if (best != -65) {
        return best;
    }
    // Two passes in a row end the game, and the discs are counted from the mover's side.
    if (passed) {
        int diff = 0;
        for (int s = 0; s < 64; ++s) {
            diff += c.cell[s] * side;
        }
        return diff;
    }
    return -Search(c, open, count, static_cast<int8_t>(-side), -beta, -alpha, true);
}

}  // namespace

int Reference(const Cells& c, int8_t side) {
    // Corners first, the squares beside them last: a fixed order, read once,
    // that the children inherit with the list.
    static const int8_t kOrder[64] = {
        0,  7,  56, 63, 2,  5,  16, 23, 40, 47, 58, 61, 3,  4,  24, 31,  //
        32, 39, 59, 60, 18, 21, 42, 45, 19, 20, 26, 29, 34, 37, 43, 44,  //
        27, 28, 35, 36, 10, 11, 12, 13, 17, 22, 25, 30, 33, 38, 41, 46,  //
        50, 51, 52, 53, 1,  6,  8,  15, 48, 55, 57, 62, 9,  14, 49, 54,
    };
    int8_t open[64];
    int count = 0;
    for (int8_t s : kOrder) {
        if (c.cell[s] == 0) {
            open[count++] = s;
        }
    }
    return Search(c, open, count, side, -64, 64, false);
}
