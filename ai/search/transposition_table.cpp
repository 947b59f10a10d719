#include "ai/search/transposition_table.h"

#include <new>

TranspositionTable::~TranspositionTable() {
    delete[] buckets_;
}

bool TranspositionTable::Allocate(int bits) {
    delete[] buckets_;
    const size_t count = size_t{1} << bits;
    buckets_ = new (std::nothrow) TTEntry[2 * count];
    mask_ = buckets_ != nullptr ? count - 1 : 0;
    return buckets_ != nullptr;
}

void TranspositionTable::Clear() {
    if (buckets_ == nullptr) {
        return;
    }
    for (size_t i = 0; i < 2 * (mask_ + 1); ++i) {
        buckets_[i] = TTEntry();
    }
}

size_t TranspositionTable::Index(const Bitboard& b) const {
    uint64_t h = b.player * 0x9E3779B97F4A7C15ull ^ b.opponent * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<size_t>(h) & mask_;
}

const TTEntry* TranspositionTable::Find(const Bitboard& b) const {
    if (buckets_ == nullptr) {
        return nullptr;
    }
    const TTEntry* bucket = buckets_ + 2 * Index(b);
    for (int i = 0; i < 2; ++i) {
        if (bucket[i].used && bucket[i].player == b.player && bucket[i].opponent == b.opponent) {
            return bucket + i;
        }
    }
    return nullptr;
}

void TranspositionTable::Store(const Bitboard& b, int depth, int lower, int upper, int move) {
    if (buckets_ == nullptr) {
        return;
    }
    TTEntry* bucket = buckets_ + 2 * Index(b);
    TTEntry* slot = bucket + 1;
    if (bucket[0].used && bucket[0].player == b.player && bucket[0].opponent == b.opponent) {
        slot = bucket;
    } else if (bucket[1].used && bucket[1].player == b.player && bucket[1].opponent == b.opponent) {
        slot = bucket + 1;
        // A deeper result moves up into the first entry.
        if (depth >= bucket[0].depth) {
            bucket[1] = bucket[0];
            slot = bucket;
        }
    } else if (!bucket[0].used || depth >= bucket[0].depth) {
        bucket[1] = bucket[0];
        slot = bucket;
    }
    if (slot->used && slot->player == b.player && slot->opponent == b.opponent &&
        slot->depth == depth) {
        // Bounds from searches with other windows narrow each other.
        lower = lower > slot->lower ? lower : slot->lower;
        upper = upper < slot->upper ? upper : slot->upper;
        if (lower > upper) {
            lower = upper;
        }
    }
    slot->player = b.player;
    slot->opponent = b.opponent;
    slot->lower = static_cast<int16_t>(lower);
    slot->upper = static_cast<int16_t>(upper);
    slot->depth = static_cast<uint8_t>(depth);
    slot->move = static_cast<uint8_t>(move);
    slot->used = true;
}
