/*
 * Scores a position by summing learnt weights. PatternIndices reads each group of squares as a
 * base-3 number, using a ternary table computed at compile time, and adds that group's offset. To
 * let symmetric groups share weights, it first builds mirrored and transposed copies of the board
 * and reads the same low squares from each. EvaluatePatterns looks the indices up in the weights
 * of the position's stage, adds the bias, mobility and parity terms, and clamps the sum.
 */
#include "ai/search/pattern_evaluation.h"

#include <cstddef>
#include <initializer_list>

#include "ai/search/score_scale.h"

namespace {

// Bits 0..7 of a byte as base-3 digits: bit i is worth 3^i.
struct TernaryTable {
    // The largest entry, for byte 255, is (3^8 - 1) / 2 = 3280.
    uint16_t of[256];
};

constexpr TernaryTable MakeTernary() {
    TernaryTable t{};
    for (int byte = 0; byte < 256; ++byte) {
        int value = 0;
        int power = 1;
        for (int i = 0; i < 8; ++i) {
            if (byte & (1 << i)) {
                value += power;
            }
            power *= 3;
        }
        t.of[byte] = static_cast<uint16_t>(value);
    }
    return t;
}

constexpr TernaryTable kTernary = MakeTernary();

inline uint32_t Cells(uint64_t own, uint64_t other) {
    // Reads the low byte only, so full rows need no mask but narrower groups do. The two sets must
    // be disjoint, which keeps each digit at 0, 1 or 2: own 0b001 with other 0b100 gives 1 + 2 * 9
    // = 19.
    return kTernary.of[own & 0xFF] + 2u * kTernary.of[other & 0xFF];
}

inline uint32_t Cell(uint64_t own, uint64_t other, int square) {
    return static_cast<uint32_t>(((own >> square) & 1) + 2 * ((other >> square) & 1));
}

uint64_t MirrorFiles(uint64_t x) {
    // Reverses each byte by swapping neighbouring bits, then pairs, then halves, so a1 (bit 0)
    // lands on h1 (bit 7).
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
}

uint64_t MirrorRanks(uint64_t x) {
    return __builtin_bswap64(x);
}

// Square (file, rank) to (rank, file).
uint64_t Transpose(uint64_t x) {
    // Exchanges 4x4 blocks across the a1-h8 diagonal by XOR, then 2x2 blocks, then single squares;
    // b1 (bit 1) ends at a2 (bit 8).
    uint64_t t = 0x0F0F0F0F00000000ull & (x ^ (x << 28));
    x ^= t ^ (t >> 28);
    t = 0x3333000033330000ull & (x ^ (x << 14));
    x ^= t ^ (t >> 14);
    t = 0x5500550055005500ull & (x ^ (x << 7));
    return x ^ t ^ (t >> 7);
}

// The squares of `mask`, one on each file, as a byte by file, shifted down
// by `shift` files.
inline uint64_t Gather(uint64_t x, uint64_t mask, int shift) {
    // The product sums all eight bytes into the top one. One square per file means no carries: a1
    // and c3 on the main diagonal give 1 + 4 = 5.
    return (((x & mask) * 0x0101010101010101ull) >> 56) >> shift;
}

struct Side {
    uint64_t own;
    uint64_t other;
};

constexpr uint64_t kMainDiagonal = 0x8040201008040201ull;
constexpr uint64_t kAntiDiagonal = 0x0102040810204080ull;

}  // namespace

void PatternIndices(const Bitboard& b, uint32_t* indices) {
    // The board under the eight symmetries; each group is read at a1's corner
    // or along the first rows of one of them.
    Side s[8];
    s[0] = {b.player, b.opponent};
    s[1] = {MirrorFiles(b.player), MirrorFiles(b.opponent)};
    s[2] = {MirrorRanks(b.player), MirrorRanks(b.opponent)};
    s[3] = {MirrorRanks(s[1].own), MirrorRanks(s[1].other)};
    for (int i = 0; i < 4; ++i) {
        s[4 + i] = {Transpose(s[i].own), Transpose(s[i].other)};
    }
    int n = 0;
    // The edges of rank 1, rank 8, file a and file h.
    for (int i : {0, 2, 4, 5}) {
        const Side& t = s[i];
        // Squares 9 and 14 are b2 and g2, digits 8 and 9. The largest index is 59048, just below
        // kCorner3x3Offset.
        indices[n++] = kEdgeOffset + Cells(t.own, t.other) + 6561 * Cell(t.own, t.other, 9) +
                       19683 * Cell(t.own, t.other, 14);
    }
    // Four copies suffice: transposing a 3x3 corner yields the same squares. The 2x5 rectangle
    // changes under transposition, so it needs all eight.
    for (int i = 0; i < 4; ++i) {
        const Side& t = s[i];
        indices[n++] = kCorner3x3Offset + Cells(t.own & 7, t.other & 7) +
                       27 * Cells((t.own >> 8) & 7, (t.other >> 8) & 7) +
                       729 * Cells((t.own >> 16) & 7, (t.other >> 16) & 7);
    }
    for (int i = 0; i < 8; ++i) {
        const Side& t = s[i];
        indices[n++] = kCorner2x5Offset + Cells(t.own & 31, t.other & 31) +
                       243 * Cells((t.own >> 8) & 31, (t.other >> 8) & 31);
    }
    // Rows from the board itself, files from its transpose.
    for (int i : {0, 4}) {
        const Side& t = s[i];
        const uint32_t offsets[3] = {kRow2Offset, kRow3Offset, kRow4Offset};
        for (int row = 1; row <= 6; ++row) {
            // Rows count from 0, and mirrored ones share a table: rows 1 and 6 both use
            // kRow2Offset.
            const uint32_t offset = offsets[(row < 4 ? row : 7 - row) - 1];
            indices[n++] = offset + Cells(t.own >> (8 * row), t.other >> (8 * row));
        }
    }
    indices[n++] = kDiagonal8Offset +
                   Cells(Gather(b.player, kMainDiagonal, 0), Gather(b.opponent, kMainDiagonal, 0));
    indices[n++] = kDiagonal8Offset +
                   Cells(Gather(b.player, kAntiDiagonal, 0), Gather(b.opponent, kAntiDiagonal, 0));
    const uint32_t shorter[4] = {kDiagonal7Offset, kDiagonal6Offset, kDiagonal5Offset,
                                 kDiagonal4Offset};
    for (int k = 1; k <= 4; ++k) {
        const uint64_t masks[4] = {kMainDiagonal << (8 * k), kMainDiagonal >> (8 * k),
                                   kAntiDiagonal >> (8 * k), kAntiDiagonal << (8 * k)};
        for (int m = 0; m < 4; ++m) {
            // The diagonals below the long ones start on file k.
            const int shift = (m == 1 || m == 3) ? k : 0;
            indices[n++] = shorter[k - 1] + Cells(Gather(b.player, masks[m], shift),
                                                  Gather(b.opponent, masks[m], shift));
        }
    }
}

int EvaluatePatterns(const Bitboard& b, const PatternWeights& w) {
    uint32_t indices[kPatternGroups];
    PatternIndices(b, indices);
    // A game's opening 60 empties give stage 15, the last one.
    const int16_t* stage = w.weights + static_cast<size_t>(PatternStage(b)) * kPatternStageSize;
    int score = stage[kBiasOffset];
    for (uint32_t index : indices) {
        score += stage[index];
    }
    // Negative when the opponent has more moves, so the weight then counts the other way.
    const int mobility =
        PopCount(LegalMoves(b.player, b.opponent)) - PopCount(LegalMoves(b.opponent, b.player));
    score += mobility * stage[kMobilityOffset];
    if (PopCount(Empties(b)) & 1) {
        score += stage[kParityOffset];
    }
    return WithinEvaluationLimit(score);
}
