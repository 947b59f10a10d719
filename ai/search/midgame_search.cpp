#include "ai/search/midgame_search.h"

#include <atomic>

#include "ai/search/evaluation.h"
#include "ai/search/move_order.h"
#include "ai/search/probcut.h"

namespace {

constexpr int kInfinity = 30000;
// An iteration takes a few times as long as the one before: start another
// only while this share of the budget is left unused.
// An iteration stopped by the clock keeps what it found, so one that might
// not end in time still starts while half of the budget is left.
constexpr int64_t kNextIterationPercent = 50;
// Bounds beyond this are proven wins or losses, which no line predicts.
constexpr int kCutBoundLimit = kWinScore / 2;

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

struct MoveList {
    int squares[kMaxMoves];
    uint64_t flips[kMaxMoves];
    int keys[kMaxMoves];
    int count = 0;

    void Add(int square, uint64_t f, int key) {
        InsertByKey(square, f, key, count++, squares, flips, keys);
    }
};

void OrderMoves(const Bitboard& b, uint64_t moves, int depth, int first, const Evaluator& evaluate,
                MoveList* list) {
    while (moves != 0) {
        const int square = FirstSquare(moves);
        moves &= moves - 1;
        const uint64_t f = Flips(square, b.player, b.opponent);
        int key;
        if (square == first) {
            key = kInfinity;
        } else if (depth >= 3) {
            key = -evaluate(Play(b, square, f));
        } else {
            key = kSquareValue[square];
        }
        list->Add(square, f, key);
    }
}

// Busy positions are marked only this many plies above the leaves: below,
// a subtree is over before another thread gains by going elsewhere (4, 5,
// 7 and 8 were slower to a fixed depth on 15 threads).
constexpr int kDeferDepth = 6;

uint64_t BusyKey(const Bitboard& b) {
    uint64_t h = b.player * 0x9E3779B97F4A7C15ull ^ b.opponent * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return h | 1;  // never 0, the empty slot
}

std::atomic<uint64_t>& BusySlot(std::atomic<uint64_t>* busy, uint64_t key) {
    return busy[key >> (64 - kBusyBits)];
}

bool IsBusy(std::atomic<uint64_t>* busy, const Bitboard& b) {
    const uint64_t key = BusyKey(b);
    return BusySlot(busy, key).load(std::memory_order_relaxed) == key;
}

// Marks a position busy for as long as it lives, unless the set is null. A
// slot holds one position: a second thread's mark, or a colliding one,
// replaces the first, and only the mark still there is taken away.
class BusyMark {
  public:
    BusyMark(std::atomic<uint64_t>* busy, const Bitboard& b)
        : slot_(busy != nullptr ? &BusySlot(busy, BusyKey(b)) : nullptr),
          key_(busy != nullptr ? BusyKey(b) : 0) {
        if (slot_ != nullptr) {
            slot_->store(key_, std::memory_order_relaxed);
        }
    }
    ~BusyMark() {
        if (slot_ != nullptr) {
            uint64_t mine = key_;
            slot_->compare_exchange_strong(mine, 0, std::memory_order_relaxed);
        }
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

  private:
    std::atomic<uint64_t>* slot_;
    uint64_t key_;
};

// Hands out a node's moves in their order; with a set of busy positions, a
// later move whose position another thread is searching waits for a second
// round, so that the threads spread over the siblings.
class MoveWalk {
  public:
    MoveWalk(const MoveList& list, const Bitboard& b, std::atomic<uint64_t>* busy)
        : list_(list), board_(b), busy_(busy) {}
    MoveWalk(const MoveWalk&) = delete;
    MoveWalk& operator=(const MoveWalk&) = delete;

    // The next move's index in the list and its position; false when every
    // move has been handed out.
    bool Next(int* m, Bitboard* child) {
        while (next_ < list_.count + deferredCount_) {
            const bool again = next_ >= list_.count;
            *m = again ? deferred_[next_ - list_.count] : next_;
            ++next_;
            *child = Play(board_, list_.squares[*m], list_.flips[*m]);
            if (busy_ == nullptr || again || *m == 0 || !IsBusy(busy_, *child)) {
                return true;
            }
            deferred_[deferredCount_++] = *m;
        }
        return false;
    }
    std::atomic<uint64_t>* Busy() const { return busy_; }

  private:
    const MoveList& list_;
    const Bitboard board_;
    std::atomic<uint64_t>* const busy_;
    int next_ = 0;
    int deferred_[kMaxMoves];
    int deferredCount_ = 0;
};

int TerminalScore(const Bitboard& b) {
    const int diff = FinalScore(b);
    const int bonus = diff > 0 ? kWinScore : diff < 0 ? -kWinScore : 0;
    return diff * kDiscValue + bonus;
}

int CeilDiv(int n, int d) {
    return n >= 0 ? (n + d - 1) / d : -(-n / d);
}

int FloorDiv(int n, int d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// In a search to the end every value is a finished game's score: the least
// disc difference (in evaluation units) whose score reaches `beta`, and the
// greatest whose score stays at or below `alpha`.
int LeastFinalReaching(int beta) {
    if (beta > kWinScore) {
        return CeilDiv(beta - kWinScore, kDiscValue) * kDiscValue;
    }
    if (beta > 0) {
        return kDiscValue;
    }
    if (beta >= -kWinScore) {
        return 0;
    }
    return CeilDiv(beta + kWinScore, kDiscValue) * kDiscValue;
}

int GreatestFinalBelow(int alpha) {
    if (alpha >= kWinScore) {
        return FloorDiv(alpha - kWinScore, kDiscValue) * kDiscValue;
    }
    if (alpha >= 0) {
        return 0;
    }
    if (alpha >= -kWinScore) {
        return -kDiscValue;
    }
    return FloorDiv(alpha + kWinScore, kDiscValue) * kDiscValue;
}

}  // namespace

// Counts the node; the team's stop, and another thread's completing the
// iteration under way, are seen at the clock's interval too.
bool MidgameSearch::OutOfTime() {
    if (!EnterNode(&nodes_, &aborted_, clock_) && shared_ != nullptr &&
        (nodes_ % kClockInterval) == 0) {
        if (shared_->stop.load(std::memory_order_relaxed)) {
            aborted_ = true;
        } else if (shared_->completed.load(std::memory_order_relaxed) >= iteration_) {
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
        }
        if (!aborted_) {
            completed_ = depth;
        }
        if (aborted_ || depth >= empties) {
            break;
        }
        if (clock.IsLimited() &&
            clock.ElapsedMicros() * 100 > clock.BudgetMicros() * kNextIterationPercent) {
            break;
        }
    }
    return result;
}

void MidgameSearch::RunShared(const Bitboard& b, int last, const SearchClock& clock,
                              SearchResult* result) {
    iteration_ = 0;
    for (int depth = NextDepth(last, clock); depth > 0; depth = NextDepth(last, clock)) {
        iteration_ = depth;
        overtaken_ = false;
        shared_->searching[depth].fetch_add(1, std::memory_order_relaxed);
        int move = kPass;
        const int score = Root(b, depth, &move);
        shared_->searching[depth].fetch_sub(1, std::memory_order_relaxed);
        if (move != kPass && depth >= result->depth) {
            result->move = move;
            result->score = score;
            result->depth = depth;
        }
        if (!aborted_) {
            completed_ = depth;
            Report(*result, depth >= last);
        } else if (!overtaken_) {
            return;
        }
        aborted_ = false;
    }
}

int MidgameSearch::NextDepth(int last, const SearchClock& clock) const {
    const int done = shared_->completed.load(std::memory_order_relaxed);
    // The caller searches the first ply whatever the clock says, as a lone
    // search does: a thread that starts late still answers from a search.
    if (helper_ == 0 && done == 0 && iteration_ == 0) {
        return 1;
    }
    if (shared_->stop.load(std::memory_order_relaxed) || clock.Expired() || done >= last) {
        return 0;
    }
    if (clock.IsLimited() &&
        clock.ElapsedMicros() * 100 > clock.BudgetMicros() * kNextIterationPercent) {
        for (int depth = last; depth > done; --depth) {
            if (shared_->searching[depth].load(std::memory_order_relaxed) > 0) {
                return depth;
            }
        }
        return 0;
    }
    if (helper_ == 0) {
        return done + 1;
    }
    int quota = shared_->threads;
    for (int depth = done + 1; depth < last; ++depth) {
        quota = (quota + 1) / 2;
        if (shared_->searching[depth].load(std::memory_order_relaxed) < quota) {
            return depth;
        }
    }
    return last;
}

void MidgameSearch::Report(const SearchResult& result, bool last) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (result.depth > shared_->deepest.depth) {
        shared_->deepest = result;
        shared_->completed.store(result.depth, std::memory_order_relaxed);
    }
    if (last) {
        shared_->stop.store(true, std::memory_order_relaxed);
    }
}

int MidgameSearch::Root(const Bitboard& b, int depth, int* bestMove) {
    ++nodes_;
    int first = kPass;
    if (table_ != nullptr) {
        TTEntry e;
        if (table_->Find(b, &e)) {
            first = e.move;
        }
    }
    MoveList list;
    OrderMoves(b, LegalMoves(b.player, b.opponent), depth, first, evaluate_, &list);
    // With variety, a later move is searched against the best so far less
    // the margin, so that every move within it gets its exact value.
    const int margin = variety_.On() && helper_ == 0 ? variety_.margin : 0;
    int near[kMaxMoves];
    int nearScores[kMaxMoves];
    int nearCount = 0;
    int alpha = -kInfinity;
    const int beta = kInfinity;
    // On a team, as at every node, moves another thread is on come last.
    MoveWalk walk(list, b, Defers(depth) ? shared_->busy : nullptr);
    int m = 0;
    Bitboard child;
    while (walk.Next(&m, &child)) {
        const BusyMark mark(walk.Busy(), child);
        const int floor = m == 0 ? alpha : alpha - margin;
        int v;
        if (m == 0) {
            v = -Negamax(child, depth - 1, -beta, -floor);
        } else {
            v = -Negamax(child, depth - 1, -floor - 1, -floor);
            if (v > floor && !aborted_) {
                // Once it beats the best so far it stays the move, even when
                // the clock stops the search of its exact value.
                const int lower = v;
                v = -Negamax(child, depth - 1, -beta, -floor);
                if (aborted_ && lower > alpha) {
                    alpha = lower;
                    *bestMove = list.squares[m];
                }
            }
        }
        if (aborted_) {
            break;
        }
        if (margin > 0 && v > floor) {
            near[nearCount] = list.squares[m];
            nearScores[nearCount++] = v;
        }
        if (v > alpha) {
            alpha = v;
            *bestMove = list.squares[m];
        }
    }
    if (margin > 0 && !aborted_) {
        DrawNearMove(near, nearScores, nearCount, alpha - margin, bestMove);
    }
    if (!aborted_ && table_ != nullptr && *bestMove != kPass) {
        table_->Store(b, depth, alpha, alpha, *bestMove);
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
        return -Negamax(child, depth - 1, -beta, -alpha);
    }
    const int v = -Negamax(child, depth - 1, -alpha - 1, -alpha);
    if (v > alpha && v < beta && !aborted_) {
        return -Negamax(child, depth - 1, -beta, -alpha);
    }
    return v;
}

bool MidgameSearch::Defers(int depth) const {
    return shared_ != nullptr && depth >= kDeferDepth;
}

int MidgameSearch::Negamax(const Bitboard& b, int depth, int alpha, int beta) {
    if (OutOfTime()) {
        return 0;
    }
    const uint64_t moves = LegalMoves(b.player, b.opponent);
    if (moves == 0) {
        // After a pass the other side can move, so two passes never meet.
        if (LegalMoves(b.opponent, b.player) == 0) {
            return TerminalScore(b);
        }
        return -Negamax(Passed(b), depth, -beta, -alpha);
    }
    if (depth <= 0) {
        return evaluate_(b);
    }
    const int originalAlpha = alpha;
    int first = kPass;
    if (table_ != nullptr) {
        TTEntry e;
        if (table_->Find(b, &e)) {
            if (e.depth >= depth) {
                if (e.lower >= beta) {
                    return e.lower;
                }
                if (e.upper <= alpha) {
                    return e.upper;
                }
                if (e.lower == e.upper) {
                    return e.lower;
                }
            }
            first = e.move;
        }
    }
    if (depth >= kProbCutMinDepth && (selective_.midgame > 0 || selective_.end > 0)) {
        int cut = 0;
        if (ProbCut(b, depth, alpha, beta, &cut)) {
            return aborted_ ? 0 : cut;
        }
    }
    MoveList list;
    OrderMoves(b, moves, depth, first, evaluate_, &list);
    int best = -kInfinity;
    int bestMove = list.squares[0];
    // On a team, later moves that another thread is searching come last.
    MoveWalk walk(list, b, Defers(depth) ? shared_->busy : nullptr);
    int m = 0;
    Bitboard child;
    while (walk.Next(&m, &child)) {
        const BusyMark mark(walk.Busy(), child);
        const int v = SearchChild(child, depth, alpha, beta, m == 0);
        if (aborted_) {
            return 0;
        }
        if (v > best) {
            best = v;
            bestMove = list.squares[m];
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    break;
                }
            }
        }
    }
    if (table_ != nullptr) {
        const int lower = best > originalAlpha ? best : -kInfinity;
        const int upper = best < beta ? best : kInfinity;
        table_->Store(b, depth, lower, upper, bestMove);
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
    const double margin = t * line->sigma;
    if (toEnd || beta < kCutBoundLimit) {
        const int target = toEnd ? LeastFinalReaching(beta) : beta;
        const int bound = ShallowBoundAbove(*line, target, margin);
        if (bound < kCutBoundLimit) {
            const int v = Negamax(b, shallow, bound - 1, bound);
            if (aborted_ || v >= bound) {
                *value = beta;
                return true;
            }
        }
    }
    if (toEnd || alpha > -kCutBoundLimit) {
        const int target = toEnd ? GreatestFinalBelow(alpha) : alpha;
        const int bound = ShallowBoundBelow(*line, target, margin);
        if (bound > -kCutBoundLimit) {
            const int v = Negamax(b, shallow, bound, bound + 1);
            if (aborted_ || v <= bound) {
                *value = alpha;
                return true;
            }
        }
    }
    return false;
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
        if (-Negamax(child, depth - 1, -bound, -bound + 1) >= bound) {
            return false;
        }
    }
    return true;
}
