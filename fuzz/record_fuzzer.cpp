// Arbitrary bytes read as a game record, games 1 and 2: a read either gives
// a game whose every ply the rules allow, or fails with a sentence and
// leaves the game alone. A game read must come back from its GGF with the
// same start and plies (and a GGF game's fields), and a game from the
// standard start from its transcript.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/record_formats.h"

namespace {

// Aborting is how a broken promise reaches the fuzzer: libFuzzer treats the abort as a crash and
// keeps the input. As this never returns, the checks below go on as if their condition held.
[[noreturn]] void Fail(const char* what, int index) {
    std::fprintf(stderr, "record fuzzer, game %d: %s\n", index, what);
    std::abort();
}

// The two masks belong to the side to move and to the other side, not to black and white, so equal
// masks with a different blackToMove are the same picture with its colours swapped, and count as
// different.
bool SameStart(const PositionLine& a, const PositionLine& b) {
    return a.board.player == b.board.player && a.board.opponent == b.board.opponent &&
           a.blackToMove == b.blackToMove;
}

// Lengths are compared first, so one index serves both lists. Without extras only the squares
// count, which is what the transcript check asks for.
bool SamePlies(const GameRecord& a, const GameRecord& b, bool extras) {
    if (a.moves.size() != b.moves.size()) {
        return false;
    }
    for (size_t i = 0; i < a.moves.size(); ++i) {
        const RecordMove& x = a.moves[i];
        const RecordMove& y = b.moves[i];
        if (x.square != y.square) {
            return false;
        }
        // The flags are compared before the values, and a value only where it is present: what an
        // absent evaluation or time happens to hold makes no difference.
        if (extras &&
            (x.hasEval != y.hasEval || x.hasSeconds != y.hasSeconds ||
             (x.hasEval && x.eval != y.eval) || (x.hasSeconds && x.seconds != y.seconds))) {
            return false;
        }
    }
    return true;
}

// Replays the plies from the start with the side to move as b.player. Passed and Play must each
// hand back the board seen from the other side, since the next ply uses it as it is.
void CheckRules(const GameRecord& game, int index) {
    Bitboard b = game.start.board;
    if ((b.player & b.opponent) != 0) {
        Fail("a square of both colours at the start", index);
    }
    for (const RecordMove& move : game.moves) {
        const uint64_t legal = LegalMoves(b.player, b.opponent);
        if (move.square == kPass) {
            // A pass needs two things: no move for the side to move, and one for the other side.
            // When neither can move, the game was over before this ply.
            if (legal != 0) {
                Fail("a pass while the side to move has a move", index);
            }
            if (LegalMoves(b.opponent, b.player) == 0) {
                Fail("a pass after the end of the game", index);
            }
            b = Passed(b);
        } else {
            // The range comes first, so that Bit is asked only for squares 0 to 63.
            if (move.square < 0 || move.square > 63 || (legal & Bit(move.square)) == 0) {
                Fail("a square the rules do not allow", index);
            }
            b = Play(b, move.square, Flips(move.square, b.player, b.opponent));
        }
    }
    // One position before the first ply and one after each: three plies give four, and a game
    // without plies still gives one.
    if (RecordPositions(game).size() != game.moves.size() + 1) {
        Fail("a position too many or too few", index);
    }
}

void CheckRoundTrips(const GameRecord& game, bool fromGgf, int index) {
    const std::string ggf = WriteGgf(game);
    GameRecord again;
    std::string error;
    // The text was written from a single game, so it is read back as game 1, whatever index the
    // game had in the input.
    if (CountGgfGames(ggf) != 1 || !ReadGgf(ggf, 1, &again, &error)) {
        Fail("its GGF does not read back", index);
    }
    if (!SameStart(game.start, again.start) || !SamePlies(game, again, true)) {
        Fail("its GGF reads back as another game", index);
    }
    // Fields are compared only when the input was taken for GGF; other games answer for their
    // start and plies alone.
    if (fromGgf && again.fields != game.fields) {
        Fail("its GGF reads back with other fields", index);
    }
    // With the passes left out, no later square could show that a final pass was made, so such a
    // game skips the transcript check. The test for an empty list must precede back().
    const bool lastPasses = !game.moves.empty() && game.moves.back().square == kPass;
    if (SameStart(game.start, StartPosition()) && !lastPasses) {
        // SamePlies compares lengths too, so both ways of writing must read back with every pass
        // in its place.
        for (bool passes : {false, true}) {
            GameRecord read;
            if (!ReadTranscript(WriteTranscript(game, passes), &read, &error) ||
                !SamePlies(game, read, false)) {
                Fail("its transcript reads back as another game", index);
            }
        }
    }
}

}  // namespace

// The same bytes are read twice, as game 1 and as game 2, each time into a fresh game and error. A
// refusal is a valid outcome and goes on to the next index; only Fail ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool ggf = GuessRecordFormat(bytes) == RecordFormat::kGgf;
    for (int index : {1, 2}) {
        GameRecord game;
        // A mark to recognise an untouched game by: after a refusal there must still be one field,
        // no moves and the default start.
        game.fields = {{"untouched", "yes"}};
        std::string error;
        if (!ReadRecord(bytes, index, &game, &error)) {
            if (error.empty() || error.find('\n') != std::string::npos) {
                Fail("a refusal without its one sentence", index);
            }
            if (game.fields.size() != 1 || !game.moves.empty() ||
                !SameStart(game.start, PositionLine{})) {
                Fail("a refused record changed the game", index);
            }
            continue;
        }
        CheckRules(game, index);
        CheckRoundTrips(game, ggf, index);
    }
    return 0;
}
