#ifndef SORVELT_AI_SEARCH_AI_H
#define SORVELT_AI_SEARCH_AI_H

#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/evaluation.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/root_variety.h"
#include "ai/search/search_clock.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"
#include "players/player.h"

// The time one move may take.
constexpr int64_t kMoveBudgetMicros = 1000000;
// From this many empty squares on, the player solves the game exactly.
constexpr int kExactSolveEmpties = 18;
// The threads the player searches with: 0 is one a core.
constexpr int kSearchThreads = 0;

// The strongest level's cuts: t of 1.5 in the middle game (about one
// subtree in fifteen cut wrongly) and 2 in the endgame.
constexpr SelectiveSettings kStrongestSelective{1.5, 2.0};
// docs/training.md has the measurement behind it.
constexpr int kClearMoveMargin = 800;

struct SearchSettings {
    int64_t budgetMicros = kMoveBudgetMicros;  // 0: no limit
    int maxDepth = 60;
    int exactEmpties = kExactSolveEmpties;
    // 2^bits buckets of two entries each: about 3 MB and 12 MB.
    int midgameTableBits = 16;
    int endgameTableBits = 18;
    EvaluationWeights weights = kEvaluationWeights;
    // 1 searches on the caller's thread alone, exactly as it always has.
    int threads = kSearchThreads;
    // The evaluation: the learnt one, or the hand-set weights above.
    bool handSet = false;
    // The share of moves, in percent, played at a square that the position
    // picks, unsearched: a beginner's opponent. The move still depends on
    // the position alone.
    int blunderPercent = 0;
    // Moves whose values lie within this margin (evaluation units) of the
    // best are equally good to the player: it draws one of them by its own
    // generator, so that a replayed opening meets other answers. 0: always
    // the best, on as many threads as it has.
    int varietyMargin = 0;
    // From this many empty squares down, unsearched, the square that does
    // best against an answer at random and worst against the answer that
    // turns the most discs: a newcomer's opponent, which a player who takes
    // the biggest capture beats in the ending.
    int handOverEmpties = 0;
    // Multi-ProbCut's confidences. Some 20 to 24 empty squares before the
    // end (fewer on one thread, more on several) the deepening reaches the
    // end of the game within the clock: a selective endgame, whose move is
    // also the one played when the exact solve runs out of time.
    SelectiveSettings selective = kStrongestSelective;
    // With a clock, a move that a shallow search finds better than every
    // other by this much (evaluation units) is played after a share of the
    // budget; 0 never.
    int clearMargin = kClearMoveMargin;
};

// A seed for a player's own generator, from the clock.
uint64_t ClockSeed();

// The engine's square of a bitboard square (see SquareAt).
Position SquarePosition(int square);

// The board as a bitboard seen from `toMove`; false, with *b unchanged, when
// there is no board, the colour is none or a square cannot be read.
bool ReadBitboard(const IBoard* board, Disc toMove, Bitboard* b);

// Looks ahead with alpha-beta search from the board it is handed: the
// middle game by iterative deepening against the clock, the end exactly.
// Without a time limit and on one thread, its move depends on the position
// alone. Its helper threads start with its first move and stay until it goes.
class SearchAI : public AIPlayer {
  public:
    SearchAI() = default;
    explicit SearchAI(const SearchSettings& settings)
        : settings_(settings), ownBudgetMicros_(settings.budgetMicros) {}
    ~SearchAI() override = default;

    // A limit shorter than its own budget (or any, when it has none) replaces
    // that budget until the next call.
    void LimitMoveTime(int64_t micros) override;

    // Writes nothing (a refused turn) when the board cannot be read or the
    // tables cannot be allocated.
    void GetMove(Position* position, bool* isPass) override;

    // Its generator, seeded from the clock when it is made (once a game);
    // a fixed seed makes its choices repeatable.
    void SeedVariety(uint64_t seed) { random_.Seed(seed); }
    // Whether it draws at all.
    bool Varies() const { return settings_.varietyMargin > 0 || settings_.handOverEmpties > 0; }

  private:
    int ChooseSquare(const Bitboard& b, const SearchClock& clock);
    int HandOverSquare(const Bitboard& b, uint64_t moves);

    SearchSettings settings_;
    int64_t ownBudgetMicros_ = kMoveBudgetMicros;
    TranspositionTable midgameTable_;
    TranspositionTable endgameTable_;
    ThreadPool pool_;
    VarietyRandom random_{ClockSeed()};
};

// The strongest level, "Search Lv6" of the catalogue; null when out of memory.
AIPlayer* CreateSearchAI();

#endif
