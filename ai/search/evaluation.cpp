#include "ai/search/evaluation.h"

namespace {

// Weights in hundredths of a disc. Mobility matters most in the middle game;
// corners and stable discs are what lasts.
constexpr int kMobility = 90;
constexpr int kFrontier = 25;
constexpr int kCorner = 700;
constexpr int kXSquare = 250;
constexpr int kCSquare = 90;
constexpr int kStable = 120;
constexpr int kParity = 60;

constexpr uint64_t kNotFileA = 0xFEFEFEFEFEFEFEFEull;
constexpr uint64_t kNotFileH = 0x7F7F7F7F7F7F7F7Full;

// The empty squares next to a disc of `discs`.
uint64_t Frontier(uint64_t discs, uint64_t empty) {
    const uint64_t around = (discs << 8) | (discs >> 8) |
                            (((discs << 1) | (discs << 9) | (discs >> 7)) & kNotFileA) |
                            (((discs >> 1) | (discs >> 9) | (discs << 7)) & kNotFileH);
    return around & empty;
}

// Squares next to each corner, diagonal (X) and along the edges (C).
struct CornerZone {
    uint64_t corner;
    uint64_t x;
    uint64_t c;
};

constexpr CornerZone kZones[4] = {
    {Bit(0), Bit(9), Bit(1) | Bit(8)},
    {Bit(7), Bit(14), Bit(6) | Bit(15)},
    {Bit(56), Bit(49), Bit(48) | Bit(57)},
    {Bit(63), Bit(54), Bit(55) | Bit(62)},
};

int ZoneScore(uint64_t own, uint64_t empty) {
    int score = 0;
    for (const CornerZone& z : kZones) {
        if (z.corner & own) {
            score += kCorner;
        } else if (z.corner & empty) {
            score -= kXSquare * PopCount(own & z.x) + kCSquare * PopCount(own & z.c);
        }
    }
    return score;
}

}  // namespace

int Evaluate(const Bitboard& b) {
    const uint64_t empty = Empties(b);
    const int mobility =
        PopCount(LegalMoves(b.player, b.opponent)) - PopCount(LegalMoves(b.opponent, b.player));
    // Empty squares next to the opponent's discs are future moves.
    const int frontier =
        PopCount(Frontier(b.opponent, empty)) - PopCount(Frontier(b.player, empty));
    int score = kMobility * mobility + kFrontier * frontier;
    score += ZoneScore(b.player, empty) - ZoneScore(b.opponent, empty);
    if ((b.player | b.opponent) & kCorners) {
        score += kStable * (PopCount(StableDiscs(b.player, b.opponent)) -
                            PopCount(StableDiscs(b.opponent, b.player)));
    }
    // With an odd number of empty squares the side to move has the last one.
    if (PopCount(empty) & 1) {
        score += kParity;
    }
    return score;
}
