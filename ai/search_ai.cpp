#include "ai/search_ai.h"

#include <new>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"

namespace {

// The searches stop this share (1/n) of the budget before its end: on
// several threads twice as early, since the last helper to see the stop may
// have to wait for a core first.
constexpr int64_t kStopMarginShare = 32;
constexpr int64_t kThreadsStopMarginShare = 16;
// Before the exact solve, a shallow search finds a move to fall back on.
constexpr int kFallbackDepth = 4;

uint64_t PositionHash(const Bitboard& b) {
    uint64_t h = b.player * 0x9E3779B97F4A7C15ull ^ b.opponent;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

}  // namespace

Position SquarePosition(int square) {
    return Position{ColumnOf(square), RowOf(square)};
}

AIPlayer* CreateSearchAI() {
    return new (std::nothrow) SearchAI();
}

bool ReadBitboard(const IBoard* board, Disc toMove, Bitboard* b) {
    if (board == nullptr || !IsColour(toMove)) {
        return false;
    }
    Bitboard read;
    for (int square = 0; square < 64; ++square) {
        const Position pos = SquarePosition(square);
        Disc cell = EMPTY;
        if (!board->GetCell(&pos, &cell)) {
            return false;
        }
        if (cell == toMove) {
            read.player |= Bit(square);
        } else if (cell != EMPTY) {
            read.opponent |= Bit(square);
        }
    }
    *b = read;
    return true;
}

void SearchAI::LimitMoveTime(int64_t micros) {
    const bool shorter = micros > 0 && (ownBudgetMicros_ == 0 || micros < ownBudgetMicros_);
    settings_.budgetMicros = shorter ? micros : ownBudgetMicros_;
}

int SearchAI::ChooseSquare(const Bitboard& b, const SearchClock& clock) {
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (PopCount(moves) == 1) {
        return FirstSquare(moves);
    }
    const uint64_t hash = PositionHash(b);
    if (static_cast<int>(hash % 100) < settings_.blunderPercent) {
        uint64_t rest = moves;
        for (uint64_t pick = (hash >> 8) % static_cast<uint64_t>(PopCount(moves)); pick > 0;
             --pick) {
            rest &= rest - 1;
        }
        return FirstSquare(rest);
    }
    const PatternWeights* patterns = settings_.handSet ? nullptr : BuiltinPatternWeights();
    if (PopCount(Empties(b)) > settings_.exactEmpties) {
        SearchTeam team(&pool_, &midgameTable_, settings_.weights, patterns);
        return team.Run(b, settings_.maxDepth, clock).move;
    }
    MidgameSearch midgame(&midgameTable_, settings_.weights, patterns);
    const int fallback = midgame.Run(b, kFallbackDepth, SearchClock()).move;
    SolverTeam solver(&pool_, patterns, settings_.weights);
    const SolveResult solved = solver.Solve(b, &endgameTable_, &clock);
    return solved.complete ? solved.move : fallback;
}

void SearchAI::GetMove(Position* position, bool* isPass) {
    if (position == nullptr || isPass == nullptr) {
        return;
    }
    // The budget covers everything the move costs, reading the board included;
    // the searches stop a little early, for what comes after a look at the
    // clock and for a busy machine.
    const int64_t share =
        ThreadsWanted(settings_.threads) > 1 ? kThreadsStopMarginShare : kStopMarginShare;
    const SearchClock clock(settings_.budgetMicros - settings_.budgetMicros / share);
    Bitboard b;
    if (!ReadBitboard(board, disc, &b)) {
        return;
    }
    if (LegalMoves(b.player, b.opponent) == 0) {
        if (!board->HasLegalMove(disc)) {
            *isPass = true;
        }
        return;
    }
    if ((!midgameTable_.IsAllocated() && !midgameTable_.Allocate(settings_.midgameTableBits)) ||
        (!endgameTable_.IsAllocated() && !endgameTable_.Allocate(settings_.endgameTableBits)) ||
        (!settings_.handSet && BuiltinPatternWeights() == nullptr)) {
        return;
    }
    // Once; without helpers the player searches alone.
    pool_.Start(ThreadsWanted(settings_.threads) - 1);
    // Nothing learnt on an earlier move may sway this one.
    midgameTable_.Clear();
    endgameTable_.Clear();
    const Position chosen = SquarePosition(ChooseSquare(b, clock));
    if (board->CanPlace(&chosen, disc)) {
        *position = chosen;
    }
}
