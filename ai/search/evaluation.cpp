#include "ai/search/evaluation.h"

namespace {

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

int ZoneScore(uint64_t own, uint64_t empty, const EvaluationWeights& w) {
    int score = 0;
    for (const CornerZone& z : kZones) {
        if (z.corner & own) {
            score += w.corner;
        } else if (z.corner & empty) {
            score -= w.xSquare * PopCount(own & z.x) + w.cSquare * PopCount(own & z.c);
        }
    }
    return score;
}

}  // namespace

int Evaluate(const Bitboard& b, const EvaluationWeights& w) {
    const uint64_t empty = Empties(b);
    const int mobility =
        PopCount(LegalMoves(b.player, b.opponent)) - PopCount(LegalMoves(b.opponent, b.player));
    // Empty squares next to the opponent's discs are future moves.
    const int frontier =
        PopCount(Frontier(b.opponent, empty)) - PopCount(Frontier(b.player, empty));
    int score = w.mobility * mobility + w.frontier * frontier;
    score += ZoneScore(b.player, empty, w) - ZoneScore(b.opponent, empty, w);
    if (w.stable != 0 && ((b.player | b.opponent) & kCorners)) {
        score += w.stable * (PopCount(StableDiscs(b.player, b.opponent)) -
                             PopCount(StableDiscs(b.opponent, b.player)));
    }
    // With an odd number of empty squares the side to move has the last one.
    if (PopCount(empty) & 1) {
        score += w.parity;
    }
    return WithinEvaluationLimit(score);
}
