#include "ai/search/search_team.h"

namespace {

// The helpers stop this share (1/n) of the budget before the caller, who
// waits for the last of them: on a busy machine a helper may wait for a
// core before it sees the stop.
constexpr int64_t kHelpersEarlierShare = 16;

}  // namespace

SearchResult SearchTeam::Run(const Bitboard& b, int maxDepth, const SearchClock& clock) {
    MidgameSearch master(table_, evaluator_);
    master.SetSelective(selective_);
    if (pool_ == nullptr || pool_->Helpers() == 0) {
        const SearchResult result = master.Run(b, maxDepth, clock);
        nodes_ = master.Nodes();
        completed_ = master.Completed();
        return result;
    }
    board_ = b;
    maxDepth_ = maxDepth;
    if (clock.IsLimited()) {
        const int64_t left = clock.BudgetMicros() - clock.BudgetMicros() / kHelpersEarlierShare -
                             clock.ElapsedMicros();
        helperClock_ = SearchClock(left > 1 ? left : 1);
    } else {
        helperClock_ = SearchClock();
    }
    shared_.stop.store(false);
    shared_.completed.store(0);
    for (std::atomic<int>& count : shared_.searching) {
        count.store(0);
    }
    shared_.threads = pool_->Helpers() + 1;
    for (std::atomic<uint64_t>& slot : shared_.busy) {
        slot.store(0);
    }
    shared_.deepest = SearchResult();
    helperNodes_.store(0);
    master.Share(&shared_, 0);
    pool_->Launch(&SearchTeam::Help, this);
    SearchResult result = master.Run(b, maxDepth, clock);
    shared_.stop.store(true);
    pool_->Wait();
    nodes_ = master.Nodes() + helperNodes_.load();
    completed_ = shared_.deepest.depth;
    // A completed iteration beats one cut short at the same depth.
    if (shared_.deepest.depth > 0 && shared_.deepest.depth >= result.depth) {
        result = shared_.deepest;
    }
    return result;
}

void SearchTeam::Help(void* team, int helper) {
    SearchTeam* self = static_cast<SearchTeam*>(team);
    MidgameSearch search(self->table_, self->evaluator_);
    search.SetSelective(self->selective_);
    search.Share(&self->shared_, helper + 1);
    search.Run(self->board_, self->maxDepth_, self->helperClock_);
    self->helperNodes_.fetch_add(search.Nodes());
}
