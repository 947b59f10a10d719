#ifndef SORVELT_AI_SEARCH_TRANSPOSITION_TABLE_H
#define SORVELT_AI_SEARCH_TRANSPOSITION_TABLE_H

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "ai/search/bitboard.h"

// What a search learnt about one position: the score lies in
// [lower, upper] when searched `depth` plies deep (at most 127) as surely as
// `selectivity` says (0 or 1; the exact solver's, endgame_solver.h), and
// `move` was best.
struct TTEntry {
    uint64_t player = 0, opponent = 0;  // the position
    int16_t lower = 0, upper = 0;
    uint8_t depth = 0, selectivity = 0, move = kPass;
    // What the search cost: 1 + log2 of its nodes (2^k nodes give k + 1), at
    // most 63; 0 when they were not counted.
    uint8_t cost = 0;
    bool used = false;  // false: no position
};

// Four entries a bucket, in two cache lines. A store takes its own
// position's entry, else an empty one, else the one that cost least to
// find, by the nodes its search took or, where nodes are not counted, by its
// depth: what stays is what would cost most to search again. Positions are
// compared whole, so a collision never lends a score.
//
// Several threads probe and store at once, without a lock. An entry is three
// 64-bit words, each read and written as a relaxed atomic (a plain load or
// store on x86-64, so a probe costs what it did): the data, and each half of
// the position XORed with the data. A probe takes an entry only when both
// halves come back to the position asked for, so an entry torn by two stores
// at once, its words from different writes, is a miss, unless the data of
// the two writes agree: then what is read is what one of them wrote. A store
// writes only an entry it made whole, never a copy of one it read. It may
// overwrite another thread's newer or dearer entry, or merge bounds with an
// entry that changes meanwhile: the table then only knows less, never
// something false, since every entry it hands out is one that a search
// wrote whole.
class TranspositionTable {
  public:
    static constexpr int kBucketEntries = 4;

    TranspositionTable() = default;
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;

    // Room for 2^bits buckets (96 bytes each); false (and no table) when out
    // of memory.
    bool Allocate(int bits);
    bool IsAllocated() const { return slots_ != nullptr; }
    // Empties the table by starting a new generation: a thousand solves of
    // small positions cost no more than their own stores. Only when the
    // generations wrap around are the entries wiped. Not while a search runs.
    void Clear();

    // Starts loading the position's bucket into the cache: a Find soon after
    // then need not wait for memory.
    void Prefetch(const Bitboard& b) const;
    // False when the position is not in the table.
    bool Find(const Bitboard& b, TTEntry* entry) const;
    // `nodes`: what the search of the position took, 0 when not counted.
    void Store(const Bitboard& b, int depth, int selectivity, int lower, int upper, int move,
               uint64_t nodes = 0);

  private:
    struct Slot {
        std::atomic<uint64_t> player{0};    // the side to move's discs ^ data
        std::atomic<uint64_t> opponent{0};  // the other side's discs ^ data
        std::atomic<uint64_t> data{0};      // bounds, depth, move, generation, cost; 0 when unused
    };

    // The first of the position's bucket.
    Slot* Bucket(const Bitboard& b) const;
    // An entry of another generation reads as empty.
    bool Read(const Slot& slot, TTEntry* entry) const;
    // Whether a data word is of this generation: else its entry reads as
    // empty.
    bool Current(uint64_t data) const;
    // The bounds, depth, selectivity, move and cost of a data word.
    static void Unpack(uint64_t data, TTEntry* entry);
    void Write(Slot* slot, const TTEntry& entry) const;

    unsigned char* storage_ = nullptr;  // as allocated
    Slot* slots_ = nullptr;             // from its first 32-byte boundary
    size_t mask_ = 0;
    uint16_t generation_ = 1;  // 1 to 1023
};

#endif
