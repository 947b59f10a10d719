#include "ai/search/transposition_table.h"

#include <new>

#include "ai/search/position_hash.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// The data word: lower and upper (16 bits each), depth (7) and
// selectivity (1), move (8), the generation it was stored in (10), never 0,
// so that an empty word is of no generation, and the cost (6).
constexpr int kGenerationShift = 48;
constexpr uint64_t kGenerationMask = 0x3FF;
constexpr int kCostShift = 58;
constexpr uint64_t kCostMask = 0x3F;

uint64_t Pack(const TTEntry& e, uint16_t generation) {
    return uint64_t{static_cast<uint16_t>(e.lower)} |
           uint64_t{static_cast<uint16_t>(e.upper)} << 16 | uint64_t{e.depth & 0x7Fu} << 32 |
           uint64_t{e.selectivity & 1u} << 39 | uint64_t{e.move} << 40 |
           uint64_t{generation} << kGenerationShift | (uint64_t{e.cost} & kCostMask) << kCostShift;
}

uint8_t CostOf(uint64_t nodes) {
    int cost = 0;
    for (; nodes != 0 && cost < 63; nodes >>= 1) {
        ++cost;
    }
    return static_cast<uint8_t>(cost);
}

// At equal cost, or where none is counted, the deeper search is the dearer,
// and at equal depth the surer.
bool Dearer(const TTEntry& a, const TTEntry& b) {
    return a.cost != b.cost     ? a.cost > b.cost
           : a.depth != b.depth ? a.depth > b.depth
                                : a.selectivity > b.selectivity;
}

// Probes land anywhere in the table: in pages of 2 MB, where the system
// has them, the processor finds the page of nearly every probe in its cache
// of pages, instead of missing it as with 4 kB pages. Asked before the
// pages are first touched, so that they are given large at once.
void AdviseLargePages(void* start, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLarge = uintptr_t{2} << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + kLarge - 1) & ~(kLarge - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kLarge - 1);
    if (from < to) {
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
#else
    (void)start;
    (void)bytes;
#endif
}

}  // namespace

constexpr int TranspositionTable::kBucketEntries;

TranspositionTable::~TranspositionTable() {
    delete[] storage_;
}

bool TranspositionTable::Allocate(int bits) {
    delete[] storage_;
    slots_ = nullptr;
    mask_ = 0;
    generation_ = 1;
    const size_t count = size_t{1} << bits;
    const size_t entries = kBucketEntries * count;
    // A bucket from a 32-byte boundary spans two cache lines, never three.
    storage_ = new (std::nothrow) unsigned char[entries * sizeof(Slot) + 32];
    if (storage_ == nullptr) {
        return false;
    }
    AdviseLargePages(storage_, entries * sizeof(Slot) + 32);
    slots_ = reinterpret_cast<Slot*>((reinterpret_cast<uintptr_t>(storage_) + 31) & ~uintptr_t{31});
    for (size_t i = 0; i < entries; ++i) {
        new (slots_ + i) Slot;
    }
    mask_ = count - 1;
    return true;
}

void TranspositionTable::Clear() {
    if (slots_ == nullptr || (++generation_ & kGenerationMask) != 0) {
        return;
    }
    for (size_t i = 0; i < kBucketEntries * (mask_ + 1); ++i) {
        slots_[i].player.store(0, std::memory_order_relaxed);
        slots_[i].opponent.store(0, std::memory_order_relaxed);
        slots_[i].data.store(0, std::memory_order_relaxed);
    }
    generation_ = 1;
}

TranspositionTable::Slot* TranspositionTable::Bucket(const Bitboard& b) const {
    return slots_ + kBucketEntries * (static_cast<size_t>(PositionHash(b)) & mask_);
}

bool TranspositionTable::Read(const Slot& slot, TTEntry* entry) const {
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    if (!Current(data)) {
        return false;
    }
    entry->player = slot.player.load(std::memory_order_relaxed) ^ data;
    entry->opponent = slot.opponent.load(std::memory_order_relaxed) ^ data;
    Unpack(data, entry);
    return true;
}

bool TranspositionTable::Current(uint64_t data) const {
    return ((data >> kGenerationShift) & kGenerationMask) == generation_;
}

void TranspositionTable::Unpack(uint64_t data, TTEntry* entry) {
    entry->lower = static_cast<int16_t>(data & 0xFFFF);
    entry->upper = static_cast<int16_t>((data >> 16) & 0xFFFF);
    entry->depth = static_cast<uint8_t>((data >> 32) & 0x7F);
    entry->selectivity = static_cast<uint8_t>((data >> 39) & 1);
    entry->move = static_cast<uint8_t>(data >> 40);
    entry->cost = static_cast<uint8_t>((data >> kCostShift) & kCostMask);
    entry->used = true;
}

void TranspositionTable::Write(Slot* slot, const TTEntry& entry) const {
    const uint64_t data = Pack(entry, generation_);
    slot->player.store(entry.player ^ data, std::memory_order_relaxed);
    slot->opponent.store(entry.opponent ^ data, std::memory_order_relaxed);
    slot->data.store(data, std::memory_order_relaxed);
}

void TranspositionTable::Prefetch(const Bitboard& b) const {
    if (slots_ == nullptr) {
        return;
    }
    const char* bucket = reinterpret_cast<const char*>(Bucket(b));
    __builtin_prefetch(bucket);
    __builtin_prefetch(bucket + kBucketEntries * sizeof(Slot) - 1);
}

bool TranspositionTable::Find(const Bitboard& b, TTEntry* entry) const {
    if (slots_ == nullptr) {
        return false;
    }
    // The position is compared before the rest is unpacked: most entries
    // looked at are another position's.
    const Slot* bucket = Bucket(b);
    for (int i = 0; i < kBucketEntries; ++i) {
        const uint64_t data = bucket[i].data.load(std::memory_order_relaxed);
        if (Current(data) &&
            (bucket[i].player.load(std::memory_order_relaxed) ^ data) == b.player &&
            (bucket[i].opponent.load(std::memory_order_relaxed) ^ data) == b.opponent) {
            entry->player = b.player;
            entry->opponent = b.opponent;
            Unpack(data, entry);
            return true;
        }
    }
    return false;
}

void TranspositionTable::Store(const Bitboard& b, int depth, int selectivity, int lower, int upper,
                               int move, uint64_t nodes) {
    if (slots_ == nullptr) {
        return;
    }
    Slot* bucket = Bucket(b);
    Slot* slot = nullptr;
    TTEntry victim;  // what `slot` holds; not used when it is empty
    for (int i = 0; i < kBucketEntries; ++i) {
        TTEntry e;
        if (!Read(bucket[i], &e)) {
            if (slot == nullptr || victim.used) {
                slot = bucket + i;
                victim = e;
            }
        } else if (e.player == b.player && e.opponent == b.opponent) {
            slot = bucket + i;
            victim = e;
            break;
        } else if (slot == nullptr || (victim.used && Dearer(victim, e))) {
            slot = bucket + i;
            victim = e;
        }
    }
    TTEntry e;
    e.player = b.player;
    e.opponent = b.opponent;
    e.depth = static_cast<uint8_t>(depth);
    e.selectivity = static_cast<uint8_t>(selectivity);
    e.move = static_cast<uint8_t>(move);
    e.cost = CostOf(nodes);
    e.used = true;
    if (victim.used && victim.player == b.player && victim.opponent == b.opponent) {
        if (victim.depth == depth && victim.selectivity == selectivity) {
            // Bounds from searches with other windows narrow each other.
            lower = lower > victim.lower ? lower : victim.lower;
            upper = upper < victim.upper ? upper : victim.upper;
            if (lower > upper) {
                lower = upper;
            }
        }
        // A search made cheap by the entry does not make the entry cheap.
        e.cost = e.cost > victim.cost ? e.cost : victim.cost;
    }
    e.lower = static_cast<int16_t>(lower);
    e.upper = static_cast<int16_t>(upper);
    Write(slot, e);
}
