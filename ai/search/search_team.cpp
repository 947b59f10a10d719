#include "ai/search/search_team.h"

#include "ai/search/position_hash.h"

namespace {

// The helpers stop this share (1/n) of the budget before the caller, who
// waits for the last of them: on a busy machine a helper may wait for a
// core before it sees the stop.
constexpr int64_t kHelpersEarlierShare = 16;

// Busy positions are marked only this many plies above the leaves: below,
// a subtree is over before another thread gains by going elsewhere (4, 5,
// 7 and 8 were slower to a fixed depth on 15 threads).
constexpr int kDeferDepth = 6;

}  // namespace

void SharedSearch::Reset(int threads) {
    stop_.store(false);
    completed_.store(0);
    for (std::atomic<int>& count : searching_) {
        count.store(0);
    }
    threads_ = threads;
    for (std::atomic<uint64_t>& slot : busy_) {
        slot.store(0);
    }
    deepest_ = SearchResult();
}

int SharedSearch::NextDepth(int helper, int iteration, int last, const SearchClock& clock) const {
    const int done = Completed();
    // The caller searches the first ply whatever the clock says, as a lone
    // search does: a thread that starts late still answers from a search.
    if (helper == 0 && done == 0 && iteration == 0) {
        return 1;
    }
    if (Stopped() || clock.Expired() || done >= last) {
        return 0;
    }
    if (NoTimeForAnotherIteration(clock)) {
        for (int depth = last; depth > done; --depth) {
            if (searching_[depth].load(std::memory_order_relaxed) > 0) {
                return depth;
            }
        }
        return 0;
    }
    if (helper == 0) {
        return done + 1;
    }
    int quota = threads_;
    for (int depth = done + 1; depth < last; ++depth) {
        quota = (quota + 1) / 2;
        if (searching_[depth].load(std::memory_order_relaxed) < quota) {
            return depth;
        }
    }
    return last;
}

void SharedSearch::Report(const SearchResult& result, bool last) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (result.depth > deepest_.depth) {
        deepest_ = result;
        completed_.store(result.depth, std::memory_order_relaxed);
    }
    if (last) {
        Stop();
    }
}

SearchResult SharedSearch::Deepest() {
    std::lock_guard<std::mutex> lock(mutex_);
    return deepest_;
}

bool SharedSearch::Defers(int depth) {
    return depth >= kDeferDepth;
}

uint64_t SharedSearch::BusyKey(const Bitboard& b) {
    return PositionHash(b) | 1;  // never 0, the empty slot
}

bool SharedSearch::IsBusy(const Bitboard& b) const {
    const uint64_t key = BusyKey(b);
    return busy_[key >> (64 - kBusyBits)].load(std::memory_order_relaxed) == key;
}

SharedSearch::BusyMark::BusyMark(SharedSearch* shared, const Bitboard& b)
    : slot_(shared != nullptr ? &shared->BusySlot(BusyKey(b)) : nullptr),
      key_(shared != nullptr ? BusyKey(b) : 0) {
    if (slot_ != nullptr) {
        slot_->store(key_, std::memory_order_relaxed);
    }
}

SharedSearch::BusyMark::~BusyMark() {
    if (slot_ != nullptr) {
        uint64_t mine = key_;
        slot_->compare_exchange_strong(mine, 0, std::memory_order_relaxed);
    }
}

SearchResult SearchTeam::Run(const Bitboard& b, int maxDepth, const SearchClock& clock) {
    MidgameSearch master(table_, evaluator_);
    master.SetSelective(selective_);
    master.Watch(watch_);
    master.LimitNodes(nodeLimit_);
    if (pool_ == nullptr || pool_->Helpers() == 0) {
        const SearchResult result = master.Run(b, maxDepth, clock);
        nodes_ = master.Nodes();
        completed_ = master.Completed();
        lastCompleted_ = master.LastCompleted();
        return result;
    }
    board_ = b;
    maxDepth_ = maxDepth;
    if (clock.IsLimited()) {
        const int64_t left = clock.BudgetMicros() - clock.BudgetMicros() / kHelpersEarlierShare -
                             clock.ElapsedMicros();
        helperClock_ = SearchClock(left > 1 ? left : 1, clock.Stop());
    } else {
        helperClock_ = SearchClock(0, clock.Stop());
    }
    shared_.Reset(pool_->Helpers() + 1);
    helperNodes_.store(0);
    master.Share(&shared_, 0);
    pool_->Launch(&SearchTeam::Help, this);
    SearchResult result = master.Run(b, maxDepth, clock);
    shared_.Stop();
    pool_->Wait();
    nodes_ = master.Nodes() + helperNodes_.load();
    const SearchResult deepest = shared_.Deepest();
    completed_ = deepest.depth;
    lastCompleted_ = deepest;
    // A completed iteration beats one cut short at the same depth.
    if (deepest.depth > 0 && deepest.depth >= result.depth) {
        result = deepest;
    }
    return result;
}

void SearchTeam::Help(void* team, int helper) {
    SearchTeam* self = static_cast<SearchTeam*>(team);
    MidgameSearch search(self->table_, self->evaluator_);
    search.SetSelective(self->selective_);
    search.Watch(self->watch_);
    search.Share(&self->shared_, helper + 1);
    search.Run(self->board_, self->maxDepth_, self->helperClock_);
    self->helperNodes_.fetch_add(search.Nodes());
}
