#ifndef SORVELT_AI_SEARCH_VECTOR_FLIPS_H
#define SORVELT_AI_SEARCH_VECTOR_FLIPS_H

// The flips by the processor's 256-bit vector instructions, inline, for
// callers that are themselves built for them (the vector kernel of the flips,
// and the solvers of the last squares, which turn discs at every node).

#include <cstdint>

#include "ai/search/bitboard.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SORVELT_VECTOR_FLIPS 1
#endif

// The squares from a square to the edge along each direction, the square
// itself left out: towards higher squares (east, south-west, south,
// south-east) and towards lower ones (west, north-east, north, north-west).
struct FlipRays {
    alignas(32) uint64_t up[4];
    alignas(32) uint64_t down[4];
};

constexpr uint64_t RayFrom(int square, int dx, int dy) {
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

struct FlipRayTable {
    FlipRays rays[64];
};

constexpr FlipRayTable MakeFlipRays() {
    FlipRayTable t{};
    for (int s = 0; s < 64; ++s) {
        t.rays[s].up[0] = RayFrom(s, 1, 0);
        t.rays[s].up[1] = RayFrom(s, -1, 1);
        t.rays[s].up[2] = RayFrom(s, 0, 1);
        t.rays[s].up[3] = RayFrom(s, 1, 1);
        t.rays[s].down[0] = RayFrom(s, -1, 0);
        t.rays[s].down[1] = RayFrom(s, 1, -1);
        t.rays[s].down[2] = RayFrom(s, 0, -1);
        t.rays[s].down[3] = RayFrom(s, -1, -1);
    }
    return t;
}

inline constexpr FlipRayTable kFlipRays = MakeFlipRays();

#ifdef SORVELT_VECTOR_FLIPS

// The four rays towards higher squares and the four towards lower ones, each
// set a lane. Towards higher squares the first square that holds no
// opponent's disc is the ray's lowest such bit; towards lower ones its
// highest, the one open square that is no whole number of steps below another.
__attribute__((target("avx2"))) inline uint64_t VectorFlips(int square, uint64_t player,
                                                            uint64_t opponent) {
    const FlipRays& rays = kFlipRays.rays[square];
    const __m256i zero = _mm256_setzero_si256();
    const __m256i p = _mm256_set1_epi64x(static_cast<long long>(player));
    const __m256i o = _mm256_set1_epi64x(static_cast<long long>(opponent));
    const __m256i up = _mm256_load_si256(reinterpret_cast<const __m256i*>(rays.up));
    const __m256i down = _mm256_load_si256(reinterpret_cast<const __m256i*>(rays.down));
    const __m256i openUp = _mm256_andnot_si256(o, up);
    const __m256i firstUp = _mm256_and_si256(openUp, _mm256_sub_epi64(zero, openUp));
    const __m256i missUp = _mm256_cmpeq_epi64(_mm256_and_si256(firstUp, p), zero);
    const __m256i flipsUp = _mm256_andnot_si256(
        missUp, _mm256_and_si256(up, _mm256_add_epi64(firstUp, _mm256_cmpeq_epi64(zero, zero))));
    // Towards lower squares: every square a whole number of steps below an
    // open one, by three shifts of the lane's own step (a ray has at most
    // seven squares); the open square not below another is the first.
    const __m256i step = _mm256_set_epi64x(9, 8, 7, 1);
    const __m256i openDown = _mm256_andnot_si256(o, down);
    __m256i below = _mm256_srlv_epi64(openDown, step);
    below = _mm256_or_si256(below, _mm256_srlv_epi64(below, step));
    below = _mm256_or_si256(below, _mm256_srlv_epi64(below, _mm256_add_epi64(step, step)));
    below = _mm256_or_si256(below, _mm256_srlv_epi64(below, _mm256_slli_epi64(step, 2)));
    const __m256i firstDown = _mm256_andnot_si256(below, openDown);
    const __m256i missDown = _mm256_cmpeq_epi64(_mm256_and_si256(firstDown, p), zero);
    const __m256i flipsDown =
        _mm256_andnot_si256(missDown, _mm256_andnot_si256(_mm256_or_si256(openDown, below), down));
    const __m256i flips = _mm256_or_si256(flipsUp, flipsDown);
    const __m128i half =
        _mm_or_si128(_mm256_castsi256_si128(flips), _mm256_extracti128_si256(flips, 1));
    return static_cast<uint64_t>(_mm_cvtsi128_si64(half)) |
           static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
}

#endif

#endif
