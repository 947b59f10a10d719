#include "ai/search/transposition_table.h"

#include <new>

namespace {

// The data word: lower and upper (16 bits each), depth and move (8 each),
// and the generation it was stored in (8), never 0, so that an empty word
// is of no generation.
constexpr int kGenerationShift = 48;

uint64_t Pack(const TTEntry& e, uint8_t generation) {
    return uint64_t{static_cast<uint16_t>(e.lower)} |
           uint64_t{static_cast<uint16_t>(e.upper)} << 16 | uint64_t{e.depth} << 32 |
           uint64_t{e.move} << 40 | uint64_t{generation} << kGenerationShift;
}

}  // namespace

TranspositionTable::~TranspositionTable() {
    delete[] buckets_;
}

bool TranspositionTable::Allocate(int bits) {
    delete[] buckets_;
    const size_t count = size_t{1} << bits;
    buckets_ = new (std::nothrow) Slot[2 * count];
    mask_ = buckets_ != nullptr ? count - 1 : 0;
    generation_ = 1;
    return buckets_ != nullptr;
}

void TranspositionTable::Clear() {
    if (buckets_ == nullptr || ++generation_ != 0) {
        return;
    }
    for (size_t i = 0; i < 2 * (mask_ + 1); ++i) {
        buckets_[i].player.store(0, std::memory_order_relaxed);
        buckets_[i].opponent.store(0, std::memory_order_relaxed);
        buckets_[i].data.store(0, std::memory_order_relaxed);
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

bool TranspositionTable::Read(const Slot& slot, TTEntry* entry) const {
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    if (((data >> kGenerationShift) & 0xFF) != generation_) {
        return false;
    }
    entry->player = slot.player.load(std::memory_order_relaxed) ^ data;
    entry->opponent = slot.opponent.load(std::memory_order_relaxed) ^ data;
    entry->lower = static_cast<int16_t>(data & 0xFFFF);
    entry->upper = static_cast<int16_t>((data >> 16) & 0xFFFF);
    entry->depth = static_cast<uint8_t>(data >> 32);
    entry->move = static_cast<uint8_t>(data >> 40);
    entry->used = true;
    return true;
}

void TranspositionTable::Write(Slot* slot, const TTEntry& entry) const {
    const uint64_t data = entry.used ? Pack(entry, generation_) : 0;
    slot->player.store(entry.player ^ data, std::memory_order_relaxed);
    slot->opponent.store(entry.opponent ^ data, std::memory_order_relaxed);
    slot->data.store(data, std::memory_order_relaxed);
}

bool TranspositionTable::Find(const Bitboard& b, TTEntry* entry) const {
    if (buckets_ == nullptr) {
        return false;
    }
    const Slot* bucket = buckets_ + 2 * Index(b);
    for (int i = 0; i < 2; ++i) {
        if (Read(bucket[i], entry) && entry->player == b.player && entry->opponent == b.opponent) {
            return true;
        }
    }
    return false;
}

void TranspositionTable::Store(const Bitboard& b, int depth, int lower, int upper, int move) {
    if (buckets_ == nullptr) {
        return;
    }
    Slot* bucket = buckets_ + 2 * Index(b);
    TTEntry first;
    TTEntry second;
    const bool firstUsed = Read(bucket[0], &first);
    const bool secondUsed = Read(bucket[1], &second);
    const auto holds = [&b](bool used, const TTEntry& e) {
        return used && e.player == b.player && e.opponent == b.opponent;
    };
    Slot* slot = bucket + 1;
    TTEntry old = second;
    bool same = holds(secondUsed, second);
    if (holds(firstUsed, first)) {
        slot = bucket;
        old = first;
        same = true;
    } else if (same) {
        // A deeper result moves up into the first entry.
        if (depth >= first.depth) {
            Write(bucket + 1, first);
            slot = bucket;
            same = false;
        }
    } else if (!firstUsed || depth >= first.depth) {
        Write(bucket + 1, first);
        slot = bucket;
    }
    if (same && old.depth == depth) {
        // Bounds from searches with other windows narrow each other.
        lower = lower > old.lower ? lower : old.lower;
        upper = upper < old.upper ? upper : old.upper;
        if (lower > upper) {
            lower = upper;
        }
    }
    TTEntry e;
    e.player = b.player;
    e.opponent = b.opponent;
    e.lower = static_cast<int16_t>(lower);
    e.upper = static_cast<int16_t>(upper);
    e.depth = static_cast<uint8_t>(depth);
    e.move = static_cast<uint8_t>(move);
    e.used = true;
    Write(slot, e);
}
