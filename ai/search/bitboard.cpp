#include "ai/search/bitboard.h"

std::string SquareName(int square) {
    if (square < 0 || square >= 64) {
        return "pass";
    }
    return std::string(1, static_cast<char>('a' + ColumnOf(square))) +
           static_cast<char>('1' + RowOf(square));
}

namespace {

template <int kShift>
inline uint64_t Shift(uint64_t bits) {
    if constexpr (kShift > 0) {
        return bits << kShift;
    } else {
        return bits >> -kShift;
    }
}

// The squares reached from `player` over one or more discs of `through`
// (already stripped of the files a step must not cross) along one direction,
// by a parallel-prefix fill: three doubling steps instead of six single ones.
template <int kShift>
inline uint64_t MovesAlong(uint64_t player, uint64_t through) {
    uint64_t fill = player | (through & Shift<kShift>(player));
    uint64_t pass = through & Shift<kShift>(through);
    fill |= pass & Shift<2 * kShift>(fill);
    pass &= Shift<2 * kShift>(pass);
    fill |= pass & Shift<4 * kShift>(fill);
    return Shift<kShift>(fill & through);
}

struct Lines {
    uint64_t masks[46];
};

constexpr Lines MakeLines() {
    Lines lines{};
    int n = 0;
    for (int y = 0; y < 8; ++y) {
        lines.masks[n++] = uint64_t{0xFF} << SquareAt(0, y);
    }
    for (int x = 0; x < 8; ++x) {
        lines.masks[n++] = kFileA << x;
    }
    // Diagonals by x - y, anti-diagonals by x + y.
    for (int d = -7; d <= 7; ++d) {
        uint64_t diag = 0;
        for (int y = 0; y < 8; ++y) {
            const int x = y + d;
            if (x >= 0 && x < 8) {
                diag |= Bit(SquareAt(x, y));
            }
        }
        lines.masks[n++] = diag;
    }
    for (int s = 0; s <= 14; ++s) {
        uint64_t anti = 0;
        for (int y = 0; y < 8; ++y) {
            const int x = s - y;
            if (x >= 0 && x < 8) {
                anti |= Bit(SquareAt(x, y));
            }
        }
        lines.masks[n++] = anti;
    }
    return lines;
}

constexpr Lines kLines = MakeLines();

// The squares from a square to the edge along each direction, the square
// itself left out: towards higher squares (east, south-west, south,
// south-east) and towards lower ones (west, north-east, north, north-west).
struct Rays {
    uint64_t up[4];
    uint64_t down[4];
};

constexpr uint64_t Ray(int square, int dx, int dy) {
    uint64_t ray = 0;
    int x = ColumnOf(square) + dx;
    int y = RowOf(square) + dy;
    while (x >= 0 && x < 8 && y >= 0 && y < 8) {
        ray |= Bit(SquareAt(x, y));
        x += dx;
        y += dy;
    }
    return ray;
}

struct RayTable {
    Rays rays[64];
};

constexpr RayTable MakeRays() {
    RayTable t{};
    for (int s = 0; s < 64; ++s) {
        t.rays[s].up[0] = Ray(s, 1, 0);
        t.rays[s].up[1] = Ray(s, -1, 1);
        t.rays[s].up[2] = Ray(s, 0, 1);
        t.rays[s].up[3] = Ray(s, 1, 1);
        t.rays[s].down[0] = Ray(s, -1, 0);
        t.rays[s].down[1] = Ray(s, 1, -1);
        t.rays[s].down[2] = Ray(s, 0, -1);
        t.rays[s].down[3] = Ray(s, -1, -1);
    }
    return t;
}

constexpr RayTable kRayTable = MakeRays();
constexpr const Rays* kRays = kRayTable.rays;

}  // namespace

uint64_t LegalMoves(uint64_t player, uint64_t opponent) {
    const uint64_t inner = opponent & kInnerFiles;
    uint64_t moves = MovesAlong<1>(player, inner) | MovesAlong<-1>(player, inner) |
                     MovesAlong<8>(player, opponent) | MovesAlong<-8>(player, opponent) |
                     MovesAlong<9>(player, inner) | MovesAlong<-9>(player, inner) |
                     MovesAlong<7>(player, inner) | MovesAlong<-7>(player, inner);
    return moves & ~(player | opponent);
}

uint64_t Flips(int square, uint64_t player, uint64_t opponent) {
    const Rays& rays = kRays[square];
    uint64_t flips = 0;
    // Towards higher squares the first square of a ray that holds no
    // opponent's disc is its lowest such bit; towards lower ones, its highest.
    for (int d = 0; d < 4; ++d) {
        const uint64_t open = rays.up[d] & ~opponent;
        const uint64_t first = open & (0 - open);
        if (first & player) {
            flips |= rays.up[d] & (first - 1);
        }
    }
    for (int d = 0; d < 4; ++d) {
        const uint64_t open = rays.down[d] & ~opponent;
        if (open != 0) {
            const uint64_t first = uint64_t{1} << (63 - __builtin_clzll(open));
            if (first & player) {
                flips |= rays.down[d] & ~((first << 1) - 1);
            }
        }
    }
    return flips;
}

uint64_t StableDiscs(uint64_t player, uint64_t opponent) {
    const uint64_t filled = player | opponent;
    // A disc in a filled line cannot be turned along that line.
    uint64_t fullRow = 0;
    uint64_t fullColumn = 0;
    uint64_t fullDiagonal = 0;
    uint64_t fullAnti = 0;
    for (int i = 0; i < 8; ++i) {
        const uint64_t row = kLines.masks[i];
        const uint64_t column = kLines.masks[8 + i];
        fullRow |= (filled & row) == row ? row : 0;
        fullColumn |= (filled & column) == column ? column : 0;
    }
    for (int i = 0; i < 15; ++i) {
        const uint64_t diagonal = kLines.masks[16 + i];
        const uint64_t anti = kLines.masks[31 + i];
        fullDiagonal |= (filled & diagonal) == diagonal ? diagonal : 0;
        fullAnti |= (filled & anti) == anti ? anti : 0;
    }
    constexpr uint64_t kRanks18 = 0xFF000000000000FFull;
    constexpr uint64_t kRing = kFileA | kFileH | kRanks18;
    // Neither side of a line can be taken when it is the edge or a stable
    // disc of the same colour.
    const uint64_t row = fullRow | kFileA | kFileH;
    const uint64_t column = fullColumn | kRanks18;
    const uint64_t diagonal = fullDiagonal | kRing;
    const uint64_t anti = fullAnti | kRing;
    uint64_t stable = 0;
    for (;;) {
        const uint64_t next =
            player & (row | ((stable << 1) & kNotFileA) | ((stable >> 1) & kNotFileH)) &
            (column | (stable << 8) | (stable >> 8)) &
            (diagonal | ((stable << 9) & kNotFileA) | ((stable >> 9) & kNotFileH)) &
            (anti | ((stable << 7) & kNotFileH) | ((stable >> 7) & kNotFileA));
        if (next == stable) {
            return stable;
        }
        stable = next;
    }
}
