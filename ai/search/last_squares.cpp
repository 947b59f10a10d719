#include "ai/search/last_squares.h"

namespace {

constexpr int kWorst = -65;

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

// The solvers twice: in the portable form, and for processors that count
// bits by one instruction, which the last plies do at every node.
namespace portable {
#define SORVELT_LAST_SQUARES_TARGET
#include "ai/search/last_squares_body.h"
#undef SORVELT_LAST_SQUARES_TARGET
}  // namespace portable

#if defined(__x86_64__) && defined(__GNUC__)
#define SORVELT_COUNTED_LAST_SQUARES 1
namespace counted {
#define SORVELT_LAST_SQUARES_TARGET __attribute__((target("popcnt")))
#include "ai/search/last_squares_body.h"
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
    if (gForms.counts) {
        return counted::Solve(b, alpha, beta, empties, odd, nodes);
    }
#endif
    return portable::Solve(b, alpha, beta, empties, odd, nodes);
}
