#include "ai/search/midgame_search.h"

#include "ai/search/move_picker.h"
#include "ai/search/probcut.h"
#include "ai/search/search_team.h"
#include "ai/search/transposition_cut.h"

namespace {

constexpr int kInfinity = 30000;
// An iteration takes a few times as long as the one before: start another
// only while this share of the budget is left unused.
// An iteration stopped by the clock keeps what it found, so one that might
// not end in time still starts while half of the budget is left.
constexpr int64_t kNextIterationPercent = 50;
// Bounds from here on are proven wins or losses, which no line predicts.
constexpr int kCutBoundLimit = kWinScore;

// Square values for ordering at the last plies, where evaluating every child
// costs more than it saves.
constexpr int kSquareValue[64] = {
    20, -3, 11, 8,  8,  11, -3, 20,  //
    -3, -7, -4, 1,  1,  -4, -7, -3,  //
    11, -4, 2,  2,  2,  2,  -4, 11,  //
    8,  1,  2,  -3, -3, 2,  1,  8,   //
    8,  1,  2,  -3, -3, 2,  1,  8,   //
    11, -4, 2,  2,  2,  2,  -4, 11,  //
    -3, -7, -4, 1,  1,  -4, -7, -3,  //
    20, -3, 11, 8,  8,  11, -3, 20,
};

// Orders the picker's moves: deep enough, by the evaluation after each; near
// the leaves, by the square's value.
void Order(const Bitboard& b, int depth, const Evaluator& evaluate, MovePicker* picker) {
    picker->Order([&](int square, uint64_t flips) {
        return depth >= 3 ? -evaluate(Play(b, square, flips)) : kSquareValue[square];
    });
}

}  // namespace

bool NoTimeForAnotherIteration(const SearchClock& clock) {
    return clock.Stopped() ||
           (clock.IsLimited() &&
            clock.ElapsedMicros() * 100 > clock.BudgetMicros() * kNextIterationPercent);
}

// Counts the node; the team's stop, and another thread's completing the
// iteration under way, are seen at the clock's interval too.
bool MidgameSearch::OutOfTime() {
    if (!EnterNode(&nodes_, &aborted_, clock_) && nodeLimit_ != 0 && nodes_ >= nodeLimit_) {
        aborted_ = true;
    }
    if (!aborted_ && shared_ != nullptr && (nodes_ % kClockInterval) == 0) {
        if (shared_->Stopped()) {
            aborted_ = true;
        } else if (shared_->Completed() >= iteration_) {
            aborted_ = true;
            overtaken_ = true;
        }
    }
    return aborted_;
}

SearchResult MidgameSearch::Run(const Bitboard& b, int maxDepth, const SearchClock& clock) {
    clock_ = &clock;
    aborted_ = false;
    completed_ = 0;
    lastCompleted_ = SearchResult();
    SearchResult result;
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        return result;
    }
    result.move = FirstSquare(moves);
    const int empties = PopCount(Empties(b));
    if (shared_ != nullptr) {
        RunShared(b, maxDepth < empties ? maxDepth : empties, clock, &result);
        return result;
    }
    for (int depth = 1; depth <= maxDepth; ++depth) {
        int move = kPass;
        const int score = Root(b, depth, &move);
        if (move != kPass) {
            // Even a cut-short iteration has searched its best move fully.
            result.move = move;
            result.score = score;
            result.depth = depth;
            result.watchedScore = watchedScore_;
        }
        if (!aborted_) {
            completed_ = depth;
            lastCompleted_ = result;
        }
        if (aborted_ || depth >= empties || NoTimeForAnotherIteration(clock)) {
            break;
        }
    }
    return result;
}

void MidgameSearch::RunShared(const Bitboard& b, int last, const SearchClock& clock,
                              SearchResult* result) {
    iteration_ = 0;
    for (int depth = shared_->NextDepth(helper_, iteration_, last, clock); depth > 0;
         depth = shared_->NextDepth(helper_, iteration_, last, clock)) {
        iteration_ = depth;
        overtaken_ = false;
        shared_->Enter(depth);
        int move = kPass;
        const int score = Root(b, depth, &move);
        shared_->Leave(depth);
        if (move != kPass && depth >= result->depth) {
            result->move = move;
            result->score = score;
            result->depth = depth;
            result->watchedScore = watchedScore_;
        }
        if (!aborted_) {
            completed_ = depth;
            lastCompleted_ = *result;
            shared_->Report(*result, depth >= last);
        } else if (!overtaken_) {
            return;
        }
        aborted_ = false;
    }
}

SharedSearch* MidgameSearch::DeferringTo(int depth) const {
    return shared_ != nullptr && SharedSearch::Defers(depth) ? shared_ : nullptr;
}

int MidgameSearch::Root(const Bitboard& b, int depth, int* bestMove) {
    ++nodes_;
    TTEntry entry;
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    const bool watching = watch_ != kPass && (moves & Bit(watch_)) != 0;
    MovePicker picker(b, moves,
                      watching                                       ? watch_
                      : table_ != nullptr && table_->Find(b, &entry) ? entry.move
                                                                     : kPass);
    Order(b, depth, evaluate_, &picker);
    // With variety, a later move is searched against the best so far less
    // the margin, so that every move within it gets its exact value.
    const int margin = variety_.On() && helper_ == 0 ? variety_.margin : 0;
    int near[kMaxMoves];
    int nearScores[kMaxMoves];
    int nearCount = 0;
    int alpha = -kInfinity;
    const int beta = kInfinity;
    // On a team, as at every node, moves another thread is on come last.
    SharedSearch* const busy = DeferringTo(depth);
    int m = 0;
    Bitboard child;
    while (picker.Next(&m, &child, SharedSearch::BusyTest{busy})) {
        const SharedSearch::BusyMark mark(busy, child);
        const int floor = m == 0 ? alpha : alpha - margin;
        int v;
        if (m == 0) {
            v = -Pvs(child, depth - 1, -beta, -floor);
        } else {
            v = -Pvs(child, depth - 1, -floor - 1, -floor);
            if (v > floor && !aborted_) {
                // Once it beats the best so far it stays the move, even when
                // the clock stops the search of its exact value.
                const int lower = v;
                v = -Pvs(child, depth - 1, -beta, -floor);
                if (aborted_ && lower > alpha) {
                    alpha = lower;
                    *bestMove = picker.Squares()[m];
                }
            }
        }
        if (aborted_) {
            break;
        }
        if (watching && m == 0) {
            watchedScore_ = v;
        }
        if (margin > 0 && v > floor) {
            near[nearCount] = picker.Squares()[m];
            nearScores[nearCount++] = v;
        }
        if (v > alpha) {
            alpha = v;
            *bestMove = picker.Squares()[m];
        }
    }
    if (margin > 0 && !aborted_) {
        DrawNearMove(near, nearScores, nearCount, alpha - margin, bestMove);
    }
    if (!aborted_ && table_ != nullptr && *bestMove != kPass) {
        table_->Store(b, depth, 0, alpha, alpha, *bestMove);
    }
    return alpha;
}

void MidgameSearch::DrawNearMove(const int* squares, const int* scores, int count, int floor,
                                 int* move) {
    int candidates[kMaxMoves];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (scores[i] >= floor) {
            candidates[n++] = squares[i];
        }
    }
    if (n > 0) {
        *move = candidates[variety_.random->Below(n)];
    }
}

int MidgameSearch::SearchChild(const Bitboard& child, int depth, int alpha, int beta, bool first) {
    if (first) {
        return -Pvs(child, depth - 1, -beta, -alpha);
    }
    const int v = -Pvs(child, depth - 1, -alpha - 1, -alpha);
    if (v > alpha && v < beta && !aborted_) {
        return -Pvs(child, depth - 1, -beta, -alpha);
    }
    return v;
}

int MidgameSearch::Pvs(const Bitboard& b, int depth, int alpha, int beta) {
    if (OutOfTime()) {
        return 0;
    }
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        // After a pass the other side can move, so two passes never meet.
        if (LegalMoves(b.opponent, b.player) == 0) {
            return FinishedScore(FinalScore(b));
        }
        return -Pvs(Passed(b), depth, -beta, -alpha);
    }
    if (depth <= 0) {
        return evaluate_(b);
    }
    int value = 0;
    // 1. The transposition cut, from a search at least as deep; the entry's
    // move goes first even where its bounds do not hold.
    const int originalAlpha = alpha;
    TTEntry entry;
    const bool known = table_ != nullptr && table_->Find(b, &entry);
    if (known && entry.depth >= depth && TranspositionCut(entry, alpha, beta, &value)) {
        return value;
    }
    // 2. ProbCut.
    if (depth >= kProbCutMinDepth && (selective_.midgame > 0 || selective_.end > 0) &&
        ProbCut(b, depth, alpha, beta, &value)) {
        return aborted_ ? 0 : value;
    }
    // 3. The moves, the table's first and the others ordered once it has
    // been searched; on a team, later moves that another thread is on come
    // last.
    MovePicker picker(b, moves, known ? entry.move : kPass);
    if (picker.Count() == 0) {
        Order(b, depth, evaluate_, &picker);
    }
    int best = -kInfinity;
    int bestMove = picker.Squares()[0];
    SharedSearch* const busy = DeferringTo(depth);
    int m = 0;
    Bitboard child;
    while (picker.Next(&m, &child, SharedSearch::BusyTest{busy})) {
        const SharedSearch::BusyMark mark(busy, child);
        const int v = SearchChild(child, depth, alpha, beta, m == 0);
        if (aborted_) {
            return 0;
        }
        if (v > best) {
            best = v;
            bestMove = picker.Squares()[m];
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    break;
                }
            }
        }
        if (!picker.Ordered()) {
            Order(b, depth, evaluate_, &picker);
        }
    }
    // 4. The store.
    if (table_ != nullptr) {
        table_->Store(b, depth, 0, best > originalAlpha ? best : -kInfinity,
                      best < beta ? best : kInfinity, bestMove);
    }
    return best;
}

bool MidgameSearch::ProbCut(const Bitboard& b, int depth, int alpha, int beta, int* value) {
    const int empties = PopCount(Empties(b));
    const bool toEnd = depth >= empties;
    const ProbCutLine* line = toEnd ? ProbCutEndLine(empties) : ProbCutMidgameLine(empties, depth);
    const double t = toEnd ? selective_.end : selective_.midgame;
    const int shallow = toEnd ? ProbCutEndShallowDepth(empties) : ProbCutShallowDepth(depth);
    if (line == nullptr || t <= 0 || shallow >= depth) {
        return false;
    }
    // To the end, the window's bounds are finished games' scores, and the
    // line predicts their discs.
    const ProbCutWindow window{toEnd || beta < kCutBoundLimit,
                               toEnd ? LeastFinishedReaching(beta) : beta,
                               toEnd || alpha > -kCutBoundLimit,
                               toEnd ? GreatestFinishedBelow(alpha) : alpha, kCutBoundLimit};
    const ProbCutSide side = ProbCutTest(
        *line, t * line->sigma, window, [&](int a, int c) { return Pvs(b, shallow, a, c); },
        [this] { return aborted_; });
    if (side == ProbCutSide::kNone) {
        return false;
    }
    *value = side == ProbCutSide::kAbove ? beta : alpha;
    return true;
}

bool MidgameSearch::ClearlyBest(const Bitboard& b, int depth, int margin, int* move) {
    const SearchClock unlimited;
    const SearchResult best = Run(b, depth, unlimited);
    *move = best.move;
    if (best.move == kPass || depth < 1) {
        return false;
    }
    const int bound = best.score - margin;
    for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
        const int square = FirstSquare(m);
        if (square == best.move) {
            continue;
        }
        const Bitboard child = Play(b, square, Flips(square, b.player, b.opponent));
        if (-Pvs(child, depth - 1, -bound, -bound + 1) >= bound) {
            return false;
        }
    }
    return true;
}
