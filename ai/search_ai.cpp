#include "ai/search_ai.h"

#include <chrono>
#include <cstdint>
#include <new>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/position_hash.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"

namespace {

// The searches stop this share (1/n) of the budget before its end, for a
// machine whose every core is busy: on several threads earlier, since the
// last helper to see the stop may have to wait for a core first.
constexpr int64_t kStopMarginShare = 16;
constexpr int64_t kThreadsStopMarginShare = 12;
// Before the exact solve, the selective search to the end finds the move to
// fall back on in at most this share (1/n) of the budget.
constexpr int64_t kSelectiveShare = 4;
// A clearly best move is found this deep and played after this share (1/n)
// of the budget.
constexpr int kClearDepth = 6;
constexpr int64_t kClearShare = 8;

}  // namespace

Position SquarePosition(int square) {
    return Position{ColumnOf(square), RowOf(square)};
}

uint64_t ClockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    VarietyRandom mix(static_cast<uint64_t>(now));
    return mix.Next();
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
    if (PopCount(Empties(b)) <= settings_.handOverEmpties) {
        return HandOverSquare(b, moves);
    }
    const Evaluator evaluator(settings_.handSet ? nullptr : BuiltinPatternWeights(),
                              settings_.weights);
    if (PopCount(Empties(b)) > settings_.exactEmpties && settings_.varietyMargin > 0) {
        // On this thread alone: the draw is the deciding search's, and a
        // helper a ply ahead would decide in its place.
        MidgameSearch search(&midgameTable_, evaluator);
        search.SetSelective(settings_.selective);
        search.Vary(RootVariety{settings_.varietyMargin, &random_});
        return search.Run(b, settings_.maxDepth, clock).move;
    }
    SearchTeam team(&pool_, &midgameTable_, evaluator);
    team.SetSelective(settings_.selective);
    if (PopCount(Empties(b)) > settings_.exactEmpties) {
        int clear = kPass;
        MidgameSearch probe(&midgameTable_, evaluator);
        if (clock.IsLimited() && settings_.clearMargin > 0 && settings_.maxDepth > kClearDepth &&
            probe.ClearlyBest(b, kClearDepth, settings_.clearMargin, &clear)) {
            const int64_t left = clock.BudgetMicros() / kClearShare - clock.ElapsedMicros();
            return team.Run(b, settings_.maxDepth, SearchClock(left > 1 ? left : 1)).move;
        }
        return team.Run(b, settings_.maxDepth, clock).move;
    }
    SolverTeam solver(&pool_, &endgameTable_, evaluator);
    if (!clock.IsLimited()) {
        return solver.Solve(b, clock).move;
    }
    const SearchClock selectiveClock(clock.BudgetMicros() / kSelectiveShare);
    const int fallback = team.Run(b, settings_.maxDepth, selectiveClock).move;
    const SolveResult solved = solver.Solve(b, clock);
    return solved.complete ? solved.move : fallback;
}

int SearchAI::HandOverSquare(const Bitboard& b, uint64_t moves) {
    const Evaluator value(settings_.handSet ? nullptr : BuiltinPatternWeights(), settings_.weights);
    int squares[kMaxMoves];
    int64_t scores[kMaxMoves];
    int count = 0;
    int64_t top = INT64_MIN;
    for (; moves != 0; moves &= moves - 1) {
        const int square = FirstSquare(moves);
        const Bitboard after = Play(b, square, Flips(square, b.player, b.opponent));
        // Its own value after each answer: their mean, less the value after
        // the answer that turns the most discs.
        int64_t sum = 0;
        int answers = 0;
        int most = -1;
        int64_t afterBiggest = 0;
        for (uint64_t replies = LegalMoves(after.player, after.opponent); replies != 0;
             replies &= replies - 1) {
            const int reply = FirstSquare(replies);
            const uint64_t turned = Flips(reply, after.player, after.opponent);
            const int64_t v = value(Play(after, reply, turned));
            sum += v;
            ++answers;
            if (PopCount(turned) > most) {
                most = PopCount(turned);
                afterBiggest = v;
            }
        }
        const int64_t score = answers > 0 ? sum / answers - afterBiggest : -value(after);
        squares[count] = square;
        scores[count++] = score;
        top = score > top ? score : top;
    }
    int near = 0;
    for (int i = 0; i < count; ++i) {
        if (scores[i] >= top - settings_.varietyMargin) {
            squares[near++] = squares[i];
        }
    }
    return squares[random_.Below(near)];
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
    // Once; without helpers the player searches alone. A level that draws
    // among near-equal moves searches the middle game on this thread, and
    // needs helpers only for an exact ending.
    const bool helps =
        settings_.varietyMargin == 0 || settings_.exactEmpties > settings_.handOverEmpties;
    pool_.Start(helps ? ThreadsWanted(settings_.threads) - 1 : 0);
    // Nothing learnt on an earlier move may sway this one.
    midgameTable_.Clear();
    endgameTable_.Clear();
    const Position chosen = SquarePosition(ChooseSquare(b, clock));
    if (board->CanPlace(&chosen, disc)) {
        *position = chosen;
    }
}
