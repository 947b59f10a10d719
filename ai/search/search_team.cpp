#include "ai/search/search_team.h"

SearchResult SearchTeam::Run(const Bitboard& b, int maxDepth, const SearchClock& clock) {
    MidgameSearch master(table_, weights_, patterns_);
    master.SetSelective(selective_);
    if (pool_ == nullptr || pool_->Helpers() == 0) {
        const SearchResult result = master.Run(b, maxDepth, clock);
        nodes_ = master.Nodes();
        return result;
    }
    board_ = b;
    maxDepth_ = maxDepth;
    clock_ = &clock;
    shared_.stop.store(false);
    shared_.deepest = SearchResult();
    helperNodes_.store(0);
    master.Share(&shared_, 0);
    pool_->Launch(&SearchTeam::Help, this);
    SearchResult result = master.Run(b, maxDepth, clock);
    shared_.stop.store(true);
    pool_->Wait();
    nodes_ = master.Nodes() + helperNodes_.load();
    // A completed iteration beats one cut short at the same depth.
    if (shared_.deepest.depth > 0 && shared_.deepest.depth >= result.depth) {
        result = shared_.deepest;
    }
    return result;
}

void SearchTeam::Help(void* team, int helper) {
    SearchTeam* self = static_cast<SearchTeam*>(team);
    MidgameSearch search(self->table_, self->weights_, self->patterns_);
    search.SetSelective(self->selective_);
    search.Share(&self->shared_, helper + 1);
    search.Run(self->board_, self->maxDepth_, *self->clock_);
    self->helperNodes_.fetch_add(search.Nodes());
}
