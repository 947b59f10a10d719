#ifndef SORVELT_FUZZ_REFERENCE_SEARCH_H
#define SORVELT_FUZZ_REFERENCE_SEARCH_H

#include <cstdint>

// The positions fuzzer's own reading of the rules, sharing nothing with the
// search: 64 cells, the eight directions walked square by square.
struct Cells {
    int8_t cell[64];  // 1 and -1 the two colours, 0 empty
};

// The discs `side` would turn on `square` (0: not a move); with `after`,
// the move is also played there.
int Turned(const Cells& c, int square, int8_t side, Cells* after);

// The exact final disc difference for `side` to move, empty squares counting
// for nobody, by plain alpha-beta in a fixed order of squares.
int Reference(const Cells& c, int8_t side);

#endif
