#ifndef SORVELT_ENGINE_TYPES_H
#define SORVELT_ENGINE_TYPES_H

#include <cstdint>

// A cell's content, or a colour.
enum Disc : int32_t {
    EMPTY = 0,
    BLACK = 1,  // shown as a filled disc; moves first
    WHITE = 2,
};

// The board is kBoardSize squares wide and high.
constexpr int32_t kBoardSize = 8;
constexpr int32_t kSquareCount = kBoardSize * kBoardSize;

// A square's name is its column letter, from kFirstColumn, then its row
// digit, from kFirstRow: "a1" is {0, 0}, "h8" is {7, 7}.
constexpr char kFirstColumn = 'a';
constexpr char kFirstRow = '1';

// A square: x is the column (0..7 for a..h), y the row (0..7 for 1..8).
struct Position {
    int32_t x = 0;
    int32_t y = 0;
};

inline bool operator==(const Position& a, const Position& b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const Position& a, const Position& b) {
    return !(a == b);
}

inline bool IsColour(Disc disc) {
    return disc == BLACK || disc == WHITE;
}

inline bool IsOnBoard(int32_t x, int32_t y) {
    // One unsigned compare per coordinate also rejects negatives.
    constexpr uint32_t kSize = static_cast<uint32_t>(kBoardSize);
    return static_cast<uint32_t>(x) < kSize && static_cast<uint32_t>(y) < kSize;
}

inline Disc Opponent(Disc disc) {
    return disc == BLACK ? WHITE : BLACK;
}

#endif
