#ifndef SORVELT_ENGINE_TYPES_H
#define SORVELT_ENGINE_TYPES_H

#include <cstdint>

// A cell's content, or a colour.
enum Disc : int32_t {
    EMPTY = 0,
    BLACK = 1,  // shown as a filled disc; moves first
    WHITE = 2,
};

// A square: x is the column (0..7 for a..h), y the row (0..7 for 1..8).
struct Position {
    int32_t x = 0;
    int32_t y = 0;
};

inline bool IsColour(Disc disc) {
    return disc == BLACK || disc == WHITE;
}

inline bool IsOnBoard(int32_t x, int32_t y) {
    // One unsigned compare per coordinate also rejects negatives.
    return static_cast<uint32_t>(x) < 8u && static_cast<uint32_t>(y) < 8u;
}

inline Disc Opponent(Disc disc) {
    return disc == BLACK ? WHITE : BLACK;
}

#endif
