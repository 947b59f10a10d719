/*
 * Plays one game from the start position, random moves first and searched moves after, and records
 * the positions where a move was possible. The caller's `draw` is called once for the length of
 * the random part and once for each random move.
 */
#include "tools/common/self_play_game.h"

#include "ai/search/midgame_search.h"
#include "ai/search/search_clock.h"

namespace {

int RandomMove(uint64_t moves, uint64_t draw) {
    // Drops the lowest moves until the chosen one is lowest: with 4 moves, a draw of 10 leaves
    // remainder 2 and picks the third. `moves` must not be 0.
    for (uint64_t pick = draw % static_cast<uint64_t>(PopCount(moves)); pick > 0; --pick) {
        moves &= moves - 1;
    }
    return FirstSquare(moves);
}

}  // namespace

SelfPlayGame PlaySelfPlayGame(const SelfPlayRules& rules, const std::function<uint64_t()>& draw,
                              const PatternWeights* patterns, TranspositionTable* table) {
    SelfPlayGame game;
    // Both ends count: 4 to 20 gives 17 lengths, and a draw of 40 gives 4 + 40 % 17 = 10. The most
    // must not be below the fewest.
    const auto span = static_cast<uint64_t>(rules.mostRandomPlies - rules.fewestRandomPlies + 1);
    game.randomPlies = rules.fewestRandomPlies + static_cast<int>(draw() % span);
    if (table != nullptr && !rules.clearEveryMove) {
        table->Clear();
    }
    // Black to move: black holds d5 and e4, white d4 and e5.
    Bitboard b{Bit(35) | Bit(28), Bit(27) | Bit(36)};
    for (int ply = 0;; ++ply) {
        const uint64_t moves = LegalMoves(b.player, b.opponent);
        if (moves == 0) {
            if (LegalMoves(b.opponent, b.player) == 0) {
                return game;
            }
            b = Passed(b);
            // The loop still adds a ply, so a pass uses up one of the random plies without a draw.
            continue;
        }
        game.positions.push_back({b, ply});
        int square;
        if (ply < game.randomPlies) {
            square = RandomMove(moves, draw());
        } else {
            if (table != nullptr && rules.clearEveryMove) {
                table->Clear();
            }
            MidgameSearch search(table, Evaluator(patterns));
            square = search.Run(b, rules.depth, SearchClock()).move;
        }
        b = Play(b, square, Flips(square, b.player, b.opponent));
    }
}
