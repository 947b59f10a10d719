#ifndef SORVELT_AI_SEARCH_BITBOARD_H
#define SORVELT_AI_SEARCH_BITBOARD_H

#include <cstdint>
#include <string>

// The one order of squares in bits: square s is bit s, s = row * 8 + column
// (row by row: a1 is bit 0, h1 bit 7, a2 bit 8, h8 bit 63), with column 0..7
// for a..h and row 0..7 for 1..8, the x and y of the engine's Position. The
// engine keeps its cells column by column instead (Board::Index); the two
// meet only through these three, at a column and a row, never at an index.
constexpr int SquareAt(int column, int row) {
    return row * 8 + column;
}
constexpr int ColumnOf(int square) {
    return square % 8;
}
constexpr int RowOf(int square) {
    return square / 8;
}

// A position as two 64-bit sets, seen from the side to move.
struct Bitboard {
    uint64_t player = 0;
    uint64_t opponent = 0;
};

constexpr int kPass = 64;

// The one square namer: "a1" to "h8", and "pass" for any other number.
std::string SquareName(int square);

// The files a and h; a shift by one column must not wrap across them.
constexpr uint64_t kFileA = 0x0101010101010101ull;
constexpr uint64_t kFileH = kFileA << 7;
constexpr uint64_t kNotFileA = ~kFileA;
constexpr uint64_t kNotFileH = ~kFileH;
constexpr uint64_t kInnerFiles = kNotFileA & kNotFileH;

// The 4 by 4 quadrant that holds the square.
constexpr uint64_t QuadrantOf(int square) {
    return 0x000000000F0F0F0Full << ((ColumnOf(square) >= 4 ? 4 : 0) +
                                     (RowOf(square) >= 4 ? 32 : 0));
}
// The four quadrants: a1-d4, e1-h4, a5-d8, e5-h8.
constexpr uint64_t kQuadrants[4] = {QuadrantOf(SquareAt(0, 0)), QuadrantOf(SquareAt(4, 0)),
                                    QuadrantOf(SquareAt(0, 4)), QuadrantOf(SquareAt(4, 4))};

// The longest move list a position can need. Every move is an empty square,
// so a list as long as the board can never overrun; 33, the most a real game
// reaches, does not bound a position read from a file or built by hand.
constexpr int kMaxMoves = 64;

constexpr uint64_t kCorners = 0x8100000000000081ull;

// The compiler's bit count: one instruction only in a function built for
// the processors that have it (the last squares' vector kernels); elsewhere a
// call of a dozen instructions. PopCount below is the one to use.
constexpr int CompilerPopCount(uint64_t bits) {
    return __builtin_popcountll(bits);
}

inline int FirstSquare(uint64_t bits) {
    return __builtin_ctzll(bits);
}

constexpr uint64_t Bit(int square) {
    return uint64_t{1} << square;
}

inline uint64_t Empties(const Bitboard& b) {
    return ~(b.player | b.opponent);
}

// The moves and flips come in two sets of kernels that give the same
// answers: the portable ones, and those by the processor's 256-bit vector
// instructions (AVX2), used when the processor reports them. With `counts`, set only
// beside the vector kernels, the solvers count bits by the processor's own
// instruction, and those of the last empty squares turn discs by the vector
// kernel built into them.
using MovesKernel = uint64_t (*)(uint64_t player, uint64_t opponent);
using FlipsKernel = uint64_t (*)(int square, uint64_t player, uint64_t opponent);
struct BitboardKernels {
    MovesKernel moves;
    FlipsKernel flips;
    bool counts;
};
BitboardKernels PortableKernels();
// False when the processor (or the compiler) has no vector kernel.
bool VectorKernels(BitboardKernels* kernels);
// The kernels every search uses; by default the fastest the processor runs.
// Changed only while no search runs (for tests and measurements).
void UseKernels(const BitboardKernels& kernels);
extern BitboardKernels gKernels;

// The bit count, by the processor's own instruction when the kernels say it
// has one: the compiler's portable count is a call of a dozen instructions,
// and the searches count several times a node.
inline int PopCount(uint64_t bits) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (gKernels.counts) {
        uint64_t n;
        __asm__("popcnt %1, %0" : "=r"(n) : "rm"(bits) : "cc");
        return static_cast<int>(n);
    }
#endif
    return CompilerPopCount(bits);
}

// The squares on which the side to move may play.
inline uint64_t LegalMoves(uint64_t player, uint64_t opponent) {
    return gKernels.moves(player, opponent);
}

// The discs that a disc of `player` on `square` turns; 0 when the square is
// not a legal move (the square itself must be empty).
inline uint64_t Flips(int square, uint64_t player, uint64_t opponent) {
    return gKernels.flips(square, player, opponent);
}

// The position after the side to move plays `square`, which turns `flips`,
// seen from the new side to move.
inline Bitboard Play(const Bitboard& b, int square, uint64_t flips) {
    return Bitboard{b.opponent ^ flips, b.player | flips | Bit(square)};
}

inline Bitboard Passed(const Bitboard& b) {
    return Bitboard{b.opponent, b.player};
}

// Discs of `player` that no sequence of moves can turn any more (a safe
// underestimate: whole filled lines and chains from the edges).
uint64_t StableDiscs(uint64_t player, uint64_t opponent);

// The final disc difference of a finished game for the side to move, as the
// game counts it: empty squares belong to nobody.
inline int FinalScore(const Bitboard& b) {
    return PopCount(b.player) - PopCount(b.opponent);
}

// Below every final disc difference: the best of a node before any move.
constexpr int kWorst = -65;

#endif
