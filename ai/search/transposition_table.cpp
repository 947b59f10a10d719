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
    generation_ = 1;
    return buckets_ != nullptr;
}

void TranspositionTable::Clear() {
    if (buckets_ == nullptr || ++generation_ != 0) {
        return;
    }
    for (size_t i = 0; i < 2 * (mask_ + 1); ++i) {
        buckets_[i] = TTEntry();
    }
    generation_ = 1;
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
        if (Holds(bucket[i], b)) {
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
    const bool firstUsed = bucket[0].generation == generation_;
    if (Holds(bucket[0], b)) {
        slot = bucket;
    } else if (Holds(bucket[1], b)) {
        slot = bucket + 1;
        // A deeper result moves up into the first entry.
        if (!firstUsed || depth >= bucket[0].depth) {
            bucket[1] = bucket[0];
            slot = bucket;
        }
    } else if (!firstUsed || depth >= bucket[0].depth) {
        bucket[1] = bucket[0];
        slot = bucket;
    }
    if (Holds(*slot, b) && slot->depth == depth) {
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
    slot->generation = generation_;
}
