#ifndef SORVELT_AI_SEARCH_POSITION_HASH_H
#define SORVELT_AI_SEARCH_POSITION_HASH_H

#include <cstdint>

#include "ai/search/bitboard.h"

// A well-mixed hash of a position, both halves of it spread over every bit:
// the table takes its low bits for the bucket, the team's busy set its high
// bits for the slot, and the player's deliberate mistakes their pick.
inline uint64_t PositionHash(const Bitboard& b) {
    uint64_t h = b.player * 0x9E3779B97F4A7C15ull ^ b.opponent * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

#endif
