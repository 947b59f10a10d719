// Arbitrary disc layouts, legal or not, through the middle-game search to a
// fixed depth and the exact solver (with a node budget above 12 empty
// squares). The answer must be a legal square, or a pass exactly when there
// is none, with a score in range; up to 12 empty squares the solver's score
// must equal a plain search written here, on its own board and rules, and
// wherever the middle-game search claims a finished game its claim must
// hold: a won game at least as won, a lost one at least as lost, and a
// search that reached the end the exact score.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/transposition_table.h"
#include "fuzz/reference_search.h"

namespace {

constexpr int kReferenceEmpties = 12;
// Below this the move found must also reach the score found.
constexpr int kMoveCheckEmpties = 8;
constexpr uint64_t kSolverNodes = 400;

[[noreturn]] void Fail(const char* what, const Bitboard& b, int value) {
    std::fprintf(stderr, "position fuzzer: %s (%d) in\n", what, value);
    for (int s = 0; s < 64; ++s) {
        const uint64_t bit = uint64_t{1} << s;
        std::fputc((b.player & bit) ? 'X' : (b.opponent & bit) ? 'O' : '-', stderr);
    }
    std::fputs(" X\n", stderr);
    std::abort();
}

Cells CellsOf(const Bitboard& b) {
    Cells c{};
    for (int s = 0; s < 64; ++s) {
        c.cell[s] = (b.player >> s & 1) ? 1 : (b.opponent >> s & 1) ? -1 : 0;
    }
    return c;
}

// Every square the reference finds playable, as a set.
uint64_t ReferenceMoves(const Cells& c) {
    uint64_t moves = 0;
    for (int s = 0; s < 64; ++s) {
        if (Turned(c, s, 1, nullptr) > 0) {
            moves |= uint64_t{1} << s;
        }
    }
    return moves;
}

void CheckAnswer(const char* who, const Bitboard& b, uint64_t moves, int move) {
    if (moves == 0 ? move != kPass : (move < 0 || move >= 64 || !(moves >> move & 1))) {
        Fail(who, b, move);
    }
}

// A score beyond every evaluation is a finished game that the search saw
// within its depth: the side to move can force at least that result, and
// exactly it when the search went to the end.
void CheckFinishedClaim(int score, bool toTheEnd, int exact, const Bitboard& b) {
    const int discs = WithoutWinBonus(score) / kDiscValue;
    if (toTheEnd && score != FinishedScore(exact)) {
        Fail("a search to the end differs from the exact score", b, score);
    }
    if (IsWonOrLost(score) && (score > 0 ? exact < discs : exact > discs)) {
        Fail("a finished game the search claims is not there", b, score);
    }
}

}  // namespace

// Byte 0: the search depth (1 to 3) and which colour moves; byte 1: what a
// square coded 3 holds; then two bits a square, a1 first (0 empty, 1 the
// side to move, 2 the other; squares past the input are empty); then two
// bytes for the window of one fail-soft solve.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TranspositionTable* table = [] {
        auto* t = new TranspositionTable();
        if (!t->Allocate(12)) {
            std::abort();
        }
        return t;
    }();
    auto at = [&](size_t i) { return i < size ? data[i] : uint8_t{0}; };
    const int depth = 1 + at(0) % 3;
    const int background = at(1) % 3;
    uint64_t codes[2] = {0, 0};  // the side to move's discs, the other's
    for (int s = 0; s < 64; ++s) {
        int code = at(2 + s / 4) >> (2 * (s % 4)) & 3;
        code = code == 3 ? background : code;
        if (code != 0) {
            codes[code - 1] |= uint64_t{1} << s;
        }
    }
    const bool swap = (at(0) & 0x80) != 0;
    const Bitboard b{swap ? codes[1] : codes[0], swap ? codes[0] : codes[1]};
    const Cells cells = CellsOf(b);
    const uint64_t moves = ReferenceMoves(cells);
    if (LegalMoves(b.player, b.opponent) != moves) {
        Fail("the legal squares differ from the reference's", b, PopCount(moves));
    }
    const int empties = PopCount(Empties(b));

    table->Clear();
    MidgameSearch search(table);
    const SearchResult searched = search.Run(b, depth, SearchClock());
    CheckAnswer("the middle-game search's square", b, moves, searched.move);
    if (searched.score < -64 * kDiscValue - kWinScore ||
        searched.score > 64 * kDiscValue + kWinScore) {
        Fail("the middle-game search's score", b, searched.score);
    }

    table->Clear();
    EndgameSolver solver(table, Evaluator(BuiltinPatternWeights()));
    if (empties > kReferenceEmpties) {
        solver.LimitNodes(kSolverNodes);
    }
    const SolveResult solved = solver.Solve(b);
    CheckAnswer("the solver's square", b, moves, solved.move);
    if (solved.score < -64 || solved.score > 64) {
        Fail("the solver's score", b, solved.score);
    }
    if (empties > kReferenceEmpties) {
        return 0;
    }
    if (!solved.complete) {
        Fail("the solver stopped without a limit", b, 0);
    }
    const int exact = Reference(cells, 1);
    if (solved.score != exact) {
        Fail("the solver's score differs from the reference's", b, exact);
    }
    if (moves != 0) {
        CheckFinishedClaim(searched.score, depth >= empties, exact, b);
    }
    if (solved.move != kPass && empties <= kMoveCheckEmpties) {
        Cells after = cells;
        Turned(cells, solved.move, 1, &after);
        if (-Reference(after, -1) != exact) {
            Fail("the solver's square does not reach its score", b, solved.move);
        }
    }
    // A window from the input: inside it the exact score, outside a bound on
    // the side it fell.
    int alpha = static_cast<int8_t>(at(18)) % 65;
    int beta = static_cast<int8_t>(at(19)) % 65;
    if (alpha >= beta) {
        alpha = beta - 1;
    }
    table->Clear();
    EndgameSolver bounded(table, Evaluator(BuiltinPatternWeights()));
    const int v = bounded.Score(b, alpha, beta);
    if ((v > alpha && v < beta && v != exact) || (v <= alpha && exact > v) ||
        (v >= beta && exact < v)) {
        Fail("the fail-soft score contradicts the exact one", b, v);
    }
    return 0;
}
