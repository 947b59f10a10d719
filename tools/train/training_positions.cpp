#include "tools/train/training_positions.h"

#include <random>

#include "ai/search/evaluation.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "tools/common/tool_searches.h"

namespace {

int RandomMove(uint64_t moves, std::mt19937_64* rng) {
    const int count = PopCount(moves);
    int pick = static_cast<int>((*rng)() % static_cast<uint64_t>(count));
    while (pick-- > 0) {
        moves &= moves - 1;
    }
    return FirstSquare(moves);
}

}  // namespace

void PlaySelfPlayGame(uint64_t seed, int depth, const PatternWeights* weights,
                      TranspositionTable* table, std::vector<Bitboard>* positions) {
    std::mt19937_64 rng(seed);
    const int randomPlies = 4 + static_cast<int>(rng() % 17);
    if (table != nullptr) {
        table->Clear();
    }
    // Black to move: black holds d5 and e4, white d4 and e5.
    Bitboard b{Bit(35) | Bit(28), Bit(27) | Bit(36)};
    for (int ply = 0;; ++ply) {
        const uint64_t moves = LegalMoves(b.player, b.opponent);
        if (moves == 0) {
            if (LegalMoves(b.opponent, b.player) == 0) {
                return;
            }
            b = Passed(b);
            continue;
        }
        positions->push_back(b);
        int square;
        if (ply < randomPlies) {
            square = RandomMove(moves, &rng);
        } else {
            MidgameSearch search = MakeMidgameSearch(table, weights);
            square = search.Run(b, depth, SearchClock()).move;
        }
        b = Play(b, square, Flips(square, b.player, b.opponent));
    }
}

int ExactLabel(const Bitboard& b, TranspositionTable* table, bool clear) {
    if (clear) {
        table->Clear();
    }
    EndgameSolver solver = MakeEndgameSolver(table, nullptr, BuiltinPatternWeights());
    return solver.Solve(b).score * kDiscValue;
}

int SearchLabel(const Bitboard& b, int depth, const PatternWeights& weights,
                TranspositionTable* table) {
    table->Clear();
    MidgameSearch search = MakeMidgameSearch(table, &weights);
    int score = search.Run(b, depth, SearchClock()).score;
    // A finished game scores its difference plus a bonus for the winner.
    if (score > 64 * kDiscValue) {
        score -= kWinScore;
    } else if (score < -64 * kDiscValue) {
        score += kWinScore;
    }
    return score;
}
