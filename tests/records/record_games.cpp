/*
 * Builds the records that the tests replay, write out and read back, and compares two of them
 * exactly.
 */
#include "tests/records/record_games.h"

#include <random>

// Holds 57 squares and no sign for black's two passes, which the reader has to work out: one falls
// after g6 and one after g2.
const char kPassingGame[] =
    "d3c5c6e3c4d6f5f4d7c2e2b5a4b4g4c3b1d8e6h3d2a5f6c7b6a3b3e1c8c1d1g7f7f3h5b8e7b7f1g3g5e8f2a2"
    "h7h4f8g8a7a8h6a6h2g6g2b2g1";
// Nine plies, over with only 13 discs on the board.
const char kWipeOut[] = "d3c3b3d2e1d6d7e3f4";

// The same seed gives the same game, since the standard fixes mt19937's sequence and the choice is
// a plain remainder. Passes count towards plies, and b is held from the side to move throughout.
GameRecord RandomGame(uint32_t seed, int plies) {
    std::mt19937 rng(seed);
    GameRecord game;
    game.start = StartPosition();
    Bitboard b = game.start.board;
    while (static_cast<int>(game.moves.size()) < plies) {
        uint64_t legal = LegalMoves(b.player, b.opponent);
        RecordMove move;
        if (legal == 0) {
            if (LegalMoves(b.opponent, b.player) == 0) {
                // Leaves before a pass is added, so a finished game never ends in two passes.
                break;
            }
            // The move keeps its default square, which must therefore mean a pass.
            b = Passed(b);
        } else {
            // Clears that many of the lowest bits to reach a random move: with 4 legal moves and a
            // skip of 2, the third is played.
            for (uint32_t skip = rng() % CompilerPopCount(legal); skip > 0; --skip) {
                legal &= legal - 1;
            }
            move.square = FirstSquare(legal);
            b = Play(b, move.square, Flips(move.square, b.player, b.opponent));
        }
        game.moves.push_back(move);
    }
    return game;
}

testing::AssertionResult SameGame(const GameRecord& expected, const GameRecord& actual) {
    if (expected.start.board.player != actual.start.board.player ||
        expected.start.board.opponent != actual.start.board.opponent ||
        expected.start.blackToMove != actual.start.blackToMove) {
        return testing::AssertionFailure() << "the starts differ";
    }
    if (expected.moves.size() != actual.moves.size()) {
        return testing::AssertionFailure()
               << expected.moves.size() << " plies expected, " << actual.moves.size() << " read";
    }
    for (size_t i = 0; i < expected.moves.size(); ++i) {
        const RecordMove& e = expected.moves[i];
        const RecordMove& a = actual.moves[i];
        // Evaluations and times count only where their flags are set, and then exactly.
        if (e.square != a.square || e.hasEval != a.hasEval || e.hasSeconds != a.hasSeconds ||
            (e.hasEval && e.eval != a.eval) || (e.hasSeconds && e.seconds != a.seconds)) {
            return testing::AssertionFailure()
                   << "ply " << i + 1 << ": " << SquareName(e.square) << " expected, "
                   << SquareName(a.square) << " read (or their extras differ)";
        }
    }
    if (expected.fields != actual.fields) {
        return testing::AssertionFailure() << "the fields differ";
    }
    return testing::AssertionSuccess();
}

// Unlike a fresh record or the standard start, so that SameGame catches a reader that clears or
// overwrites its output on failure.
GameRecord Untouched() {
    GameRecord game;
    game.start.board = Bitboard{Bit(0), Bit(63)};
    game.start.blackToMove = false;
    RecordMove move;
    move.square = 5;
    move.hasEval = true;
    move.eval = 99;
    game.moves = {move, RecordMove{}};
    game.fields = {{"PB", "before"}};
    return game;
}
