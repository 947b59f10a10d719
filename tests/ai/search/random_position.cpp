/*
 * Produces positions for tests by playing random games on the engine's board and turning the
 * result into the search's bitboards. A game that cannot be used is dropped and another is played
 * with the same generator, which has moved on.
 */
#include "tests/ai/search/random_position.h"

#include "engine/move_record.h"

Bitboard ToBitboard(const Board& board, Disc toMove) {
    Bitboard b;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Disc cell = static_cast<Disc>(board.cells[Board::Index(x, y)]);
            if (cell == toMove) {
                b.player |= Bit(SquareAt(x, y));
            } else if (cell != EMPTY) {
                b.opponent |= Bit(SquareAt(x, y));
            }
        }
    }
    return b;
}

bool PlayRandomly(std::mt19937* rng, int empties, Board* board, Disc* toMove) {
    board->Reset();
    Disc disc = BLACK;
    // The start position leaves 60 squares empty; a pass changes sides without lowering the count.
    for (int left = 60; left > empties;) {
        uint32_t count = 0;
        Position* moves = nullptr;
        board->ListLegalMoves(disc, &count, &moves);
        if (count == 0) {
            delete[] moves;
            if (!board->HasLegalMove(Opponent(disc))) {
                return false;
            }
            disc = Opponent(disc);
            continue;
        }
        const Position pick = moves[(*rng)() % count];
        delete[] moves;
        delete board->ApplyMove(&pick, disc);
        disc = Opponent(disc);
        --left;
    }
    // The last move can leave the next side without a reply; such a game is rejected.
    if (!board->HasLegalMove(disc)) {
        return false;
    }
    *toMove = disc;
    return true;
}

Bitboard RandomBitboard(std::mt19937* rng, int empties) {
    Board board;
    Disc toMove = EMPTY;
    // With `empties` at 0 nobody could have a move and this would not end, so it must be at least
    // 1.
    while (!PlayRandomly(rng, empties, &board, &toMove)) {
    }
    return ToBitboard(board, toMove);
}
