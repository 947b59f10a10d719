#include "ai/search/bitboard.h"

#include "ai/search/vector_flips.h"

#ifdef SORVELT_VECTOR_FLIPS
#include <immintrin.h>
#define SORVELT_VECTOR_FORMS 1
#endif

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

uint64_t MovesPortable(uint64_t player, uint64_t opponent) {
    const uint64_t inner = opponent & kInnerFiles;
    uint64_t moves = MovesAlong<1>(player, inner) | MovesAlong<-1>(player, inner) |
                     MovesAlong<8>(player, opponent) | MovesAlong<-8>(player, opponent) |
                     MovesAlong<9>(player, inner) | MovesAlong<-9>(player, inner) |
                     MovesAlong<7>(player, inner) | MovesAlong<-7>(player, inner);
    return moves & ~(player | opponent);
}

uint64_t FlipsPortable(int square, uint64_t player, uint64_t opponent) {
    const FlipRays& rays = kFlipRays.rays[square];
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

#ifdef SORVELT_VECTOR_FORMS

__attribute__((target("avx2"))) uint64_t FlipsVector(int square, uint64_t player,
                                                     uint64_t opponent) {
    return VectorFlips(square, player, opponent);
}

// The four directions at once, one to a 64-bit lane: towards higher squares
// by shifting left, towards lower ones by shifting right, by the same
// parallel-prefix fill as the portable kernel.
__attribute__((target("avx2"))) uint64_t MovesVector(uint64_t player, uint64_t opponent) {
    const __m256i shift = _mm256_set_epi64x(7, 9, 8, 1);
    const __m256i shift2 = _mm256_add_epi64(shift, shift);
    const __m256i shift4 = _mm256_add_epi64(shift2, shift2);
    const __m256i p = _mm256_set1_epi64x(static_cast<long long>(player));
    const __m256i through = _mm256_and_si256(
        _mm256_set1_epi64x(static_cast<long long>(opponent)),
        _mm256_set_epi64x(static_cast<long long>(kInnerFiles), static_cast<long long>(kInnerFiles),
                          -1, static_cast<long long>(kInnerFiles)));
    __m256i fill = _mm256_or_si256(p, _mm256_and_si256(through, _mm256_sllv_epi64(p, shift)));
    __m256i pass = _mm256_and_si256(through, _mm256_sllv_epi64(through, shift));
    fill = _mm256_or_si256(fill, _mm256_and_si256(pass, _mm256_sllv_epi64(fill, shift2)));
    pass = _mm256_and_si256(pass, _mm256_sllv_epi64(pass, shift2));
    fill = _mm256_or_si256(fill, _mm256_and_si256(pass, _mm256_sllv_epi64(fill, shift4)));
    __m256i moves = _mm256_sllv_epi64(_mm256_and_si256(fill, through), shift);
    fill = _mm256_or_si256(p, _mm256_and_si256(through, _mm256_srlv_epi64(p, shift)));
    pass = _mm256_and_si256(through, _mm256_srlv_epi64(through, shift));
    fill = _mm256_or_si256(fill, _mm256_and_si256(pass, _mm256_srlv_epi64(fill, shift2)));
    pass = _mm256_and_si256(pass, _mm256_srlv_epi64(pass, shift2));
    fill = _mm256_or_si256(fill, _mm256_and_si256(pass, _mm256_srlv_epi64(fill, shift4)));
    moves = _mm256_or_si256(moves, _mm256_srlv_epi64(_mm256_and_si256(fill, through), shift));
    const __m128i half =
        _mm_or_si128(_mm256_castsi256_si128(moves), _mm256_extracti128_si256(moves, 1));
    const uint64_t all = static_cast<uint64_t>(_mm_cvtsi128_si64(half)) |
                         static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
    return all & ~(player | opponent);
}

#endif

// Until the start-up has chosen (a search run by another file's start-up
// code), the portable kernels answer.
uint64_t MovesBeforeStart(uint64_t player, uint64_t opponent) {
    return MovesPortable(player, opponent);
}
uint64_t FlipsBeforeStart(int square, uint64_t player, uint64_t opponent) {
    return FlipsPortable(square, player, opponent);
}

}  // namespace

BitboardKernels gKernels = {MovesBeforeStart, FlipsBeforeStart, false};

BitboardKernels PortableKernels() {
    return BitboardKernels{MovesPortable, FlipsPortable, false};
}

bool VectorKernels(BitboardKernels* kernels) {
#ifdef SORVELT_VECTOR_FORMS
    if (__builtin_cpu_supports("avx2")) {
        *kernels = BitboardKernels{MovesVector, FlipsVector, __builtin_cpu_supports("popcnt") != 0};
        return true;
    }
#endif
    (void)kernels;
    return false;
}

void UseKernels(const BitboardKernels& kernels) {
    gKernels = kernels;
}

namespace {

// Chooses once, before main, while only one thread runs.
struct ChooseKernels {
    ChooseKernels() {
        BitboardKernels kernels = PortableKernels();
        VectorKernels(&kernels);
        UseKernels(kernels);
    }
} const kChooseKernels;

}  // namespace

uint64_t StableDiscs(uint64_t player, uint64_t opponent) {
    const uint64_t filled = player | opponent;
    // A disc in a filled line cannot be turned along that line.
    // The rows and columns by halving: after three steps the first square of
    // each holds whether all eight are filled.
    uint64_t across = filled & (filled >> 1);
    across &= across >> 2;
    across &= across >> 4;
    uint64_t down = filled & (filled >> 8);
    down &= down >> 16;
    down &= down >> 32;
    const uint64_t fullRow = (across & kFileA) * 0xFFu;
    const uint64_t fullColumn = (down & 0xFFu) * kFileA;
    // The diagonals by smearing the empty squares along them both ways: a
    // line is full where no smear reaches. Each shift drops the squares it
    // would wrap onto across the board's side.
    constexpr uint64_t kFilesAB = kFileA * 0x03u;
    constexpr uint64_t kFilesAD = kFileA * 0x0Fu;
    constexpr uint64_t kFilesGH = kFileA * 0xC0u;
    constexpr uint64_t kFilesEH = kFileA * 0xF0u;
    uint64_t openDiagonal = ~filled;
    openDiagonal |= (openDiagonal << 9) & kNotFileA;
    openDiagonal |= (openDiagonal << 18) & ~kFilesAB;
    openDiagonal |= (openDiagonal << 36) & ~kFilesAD;
    openDiagonal |= (openDiagonal >> 9) & kNotFileH;
    openDiagonal |= (openDiagonal >> 18) & ~kFilesGH;
    openDiagonal |= (openDiagonal >> 36) & ~kFilesEH;
    uint64_t openAnti = ~filled;
    openAnti |= (openAnti << 7) & kNotFileH;
    openAnti |= (openAnti << 14) & ~kFilesGH;
    openAnti |= (openAnti << 28) & ~kFilesEH;
    openAnti |= (openAnti >> 7) & kNotFileA;
    openAnti |= (openAnti >> 14) & ~kFilesAB;
    openAnti |= (openAnti >> 28) & ~kFilesAD;
    const uint64_t fullDiagonal = ~openDiagonal;
    const uint64_t fullAnti = ~openAnti;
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
