#include "ai/search/last_squares.h"

#include "ai/search/vector_flips.h"

namespace {

struct Tables {
    uint64_t neighbours[64];
    uint64_t quadrant[64];
};

constexpr Tables MakeTables() {
    Tables t{};
    for (int s = 0; s < 64; ++s) {
        const int x = ColumnOf(s);
        const int y = RowOf(s);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if ((dx != 0 || dy != 0) && nx >= 0 && nx < 8 && ny >= 0 && ny < 8) {
                    t.neighbours[s] |= Bit(SquareAt(nx, ny));
                }
            }
        }
        t.quadrant[s] = QuadrantOf(s);
    }
    return t;
}

constexpr Tables kTables = MakeTables();

// The solvers twice: in the portable kernel, and for the processors of the
// vector kernels, which count bits by one instruction and turn discs by the
// vector flips built in, without a call through the kernels.
namespace portable {
#define SORVELT_LAST_SQUARES_TARGET
#define SORVELT_LAST_SQUARES_FLIPS Flips
#include "ai/search/last_squares_body.h"
#undef SORVELT_LAST_SQUARES_FLIPS
#undef SORVELT_LAST_SQUARES_TARGET
}  // namespace portable

#ifdef SORVELT_VECTOR_FLIPS
#define SORVELT_COUNTED_LAST_SQUARES 1
namespace counted {
#define SORVELT_LAST_SQUARES_TARGET __attribute__((target("avx2,popcnt")))
#define SORVELT_LAST_SQUARES_FLIPS VectorFlips
#include "ai/search/last_squares_body.h"
#undef SORVELT_LAST_SQUARES_FLIPS
#undef SORVELT_LAST_SQUARES_TARGET
}  // namespace counted
#endif

}  // namespace

uint64_t OddRegions(uint64_t empties) {
    uint64_t odd = 0;
    for (uint64_t q : kQuadrants) {
        if (PopCount(empties & q) & 1) {
            odd |= q;
        }
    }
    return odd;
}

int SolveLastSquares(const Bitboard& b, int alpha, int beta, int empties, uint64_t odd,
                     uint64_t* nodes) {
#ifdef SORVELT_COUNTED_LAST_SQUARES
    if (gKernels.counts) {
        return counted::Solve(b, alpha, beta, empties, odd, nodes);
    }
#endif
    return portable::Solve(b, alpha, beta, empties, odd, nodes);
}
