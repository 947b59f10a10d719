#ifndef SORVELT_AI_SEARCH_TRANSPOSITION_TABLE_H
#define SORVELT_AI_SEARCH_TRANSPOSITION_TABLE_H

#include <cstddef>
#include <cstdint>

#include "ai/search/bitboard.h"

// What a search learnt about one position: the score lies in
// [lower, upper] when searched `depth` plies deep, and `move` was best.
struct TTEntry {
    uint64_t player = 0;
    uint64_t opponent = 0;
    int16_t lower = 0;
    int16_t upper = 0;
    uint8_t depth = 0;
    uint8_t move = kPass;
    // The table's generation when stored; an entry of another is empty.
    uint8_t generation = 0;
};

// Two entries per bucket: the first keeps the deeper search, the second the
// newest. Positions are compared whole, so a collision never lends a score.
class TranspositionTable {
  public:
    TranspositionTable() = default;
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;

    // Room for 2^bits buckets; false (and no table) when out of memory.
    bool Allocate(int bits);
    bool IsAllocated() const { return buckets_ != nullptr; }
    // Empties the table by starting a new generation: a few hundred solves of
    // small positions cost no more than their own stores. Only when the
    // generations wrap around are the entries wiped.
    void Clear();

    const TTEntry* Find(const Bitboard& b) const;
    void Store(const Bitboard& b, int depth, int lower, int upper, int move);

  private:
    size_t Index(const Bitboard& b) const;
    bool Holds(const TTEntry& e, const Bitboard& b) const {
        return e.generation == generation_ && e.player == b.player && e.opponent == b.opponent;
    }

    TTEntry* buckets_ = nullptr;
    size_t mask_ = 0;
    uint8_t generation_ = 1;
};

#endif
