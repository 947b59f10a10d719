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
    bool used = false;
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
    void Clear();

    const TTEntry* Find(const Bitboard& b) const;
    void Store(const Bitboard& b, int depth, int lower, int upper, int move);

  private:
    size_t Index(const Bitboard& b) const;

    TTEntry* buckets_ = nullptr;
    size_t mask_ = 0;
};

#endif
