/*
 * Chooses a move by counting what each legal square would turn and keeping the largest count, with
 * no look at the reply.
 */
#include "tools/match/greedy_ai.h"

#include "ai/search/bitboard.h"
#include "ai/search_ai.h"

void GreedyAI::GetMove(Position* position, bool* isPass) {
    Bitboard b;
    if (position == nullptr || isPass == nullptr || !ReadBitboard(board, disc, &b)) {
        return;
    }
    uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        *isPass = true;
        return;
    }
    int best = FirstSquare(moves);
    int most = 0;
    for (; moves != 0; moves &= moves - 1) {
        const int square = FirstSquare(moves);
        const int turned = PopCount(Flips(square, b.player, b.opponent));
        // Only a strictly larger count replaces the choice, so the earlier square wins a tie:
        // counts of 3, 5 and 5 keep the second square.
        if (turned > most) {
            most = turned;
            best = square;
        }
    }
    *position = SquarePosition(best);
}
