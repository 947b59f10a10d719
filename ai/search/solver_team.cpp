#include "ai/search/solver_team.h"

SolveResult SolverTeam::Solve(const Bitboard& b, TranspositionTable* table,
                              const SearchClock* clock) {
    table_ = table;
    clock_ = clock;
    EndgameSolver master(table, clock);
    const bool team = pool_ != nullptr && pool_->Helpers() > 0;
    if (!team) {
        const SolveResult result = master.Solve(b);
        nodes_ = master.Nodes();
        return result;
    }
    helperNodes_.store(0);
    idle_.store(0);
    abort_.store(false);
    activeCount_ = 0;
    done_ = false;
    master.JoinTeam(this);
    pool_->Launch(&SolverTeam::Help, this);
    const SolveResult result = master.Solve(b);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
    pool_->Wait();
    nodes_ = master.Nodes() + helperNodes_.load();
    return result;
}

void SolverTeam::Help(void* team, int) {
    SolverTeam* self = static_cast<SolverTeam*>(team);
    EndgameSolver helper(self->table_, self->clock_);
    helper.JoinTeam(self);
    self->HelpUntilDone(&helper);
    self->helperNodes_.fetch_add(helper.Nodes());
}

void SolverTeam::HelpUntilDone(EndgameSolver* helper) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.fetch_add(1, std::memory_order_relaxed);
    while (!done_) {
        SplitPoint* split = FindWork(nullptr);
        if (split == nullptr) {
            changed_.wait(lock);
            continue;
        }
        ++split->helpers;
        idle_.fetch_sub(1, std::memory_order_relaxed);
        lock.unlock();
        helper->split_ = split;
        Work(helper, split);
        helper->split_ = nullptr;
        lock.lock();
        idle_.fetch_add(1, std::memory_order_relaxed);
        if (--split->helpers == 0) {
            changed_.notify_all();
        }
    }
    idle_.fetch_sub(1, std::memory_order_relaxed);
}

bool SolverTeam::Split(EndgameSolver* owner, SplitPoint* split) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (activeCount_ == kMaxSplitPoints) {
            return false;
        }
        split->parent = owner->split_;
        active_[activeCount_++] = split;
    }
    changed_.notify_all();
    owner->split_ = split;
    Work(owner, split);
    std::unique_lock<std::mutex> lock(mutex_);
    // While helpers are still in it, the owner helps them: only below its own
    // split point, so that it is free again as soon as they are done.
    while (split->helpers > 0) {
        SplitPoint* below = FindWork(split);
        if (below == nullptr) {
            changed_.wait(lock);
            continue;
        }
        ++below->helpers;
        lock.unlock();
        owner->split_ = below;
        Work(owner, below);
        owner->split_ = split;
        lock.lock();
        if (--below->helpers == 0) {
            changed_.notify_all();
        }
    }
    for (int i = 0; i < activeCount_; ++i) {
        if (active_[i] == split) {
            active_[i] = active_[--activeCount_];
            break;
        }
    }
    owner->split_ = split->parent;
    return true;
}

void SolverTeam::Work(EndgameSolver* solver, SplitPoint* split) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (split->next < split->count && !Stops(split)) {
        const int i = split->next++;
        const int alpha = split->alpha;
        lock.unlock();
        const Bitboard child = Play(split->board, split->squares[i], split->flips[i]);
        const int v = solver->SearchSibling(child, split->empties - 1, alpha, split->beta);
        lock.lock();
        if (solver->Stopped()) {
            return;
        }
        if (v > split->best) {
            split->best = v;
            split->bestMove = split->squares[i];
            if (v > split->alpha) {
                split->alpha = v;
                if (v >= split->beta) {
                    split->cutoff.store(true, std::memory_order_relaxed);
                }
            }
        }
    }
}

bool SolverTeam::Stops(const SplitPoint* chain) const {
    if (abort_.load(std::memory_order_relaxed)) {
        return true;
    }
    for (const SplitPoint* p = chain; p != nullptr; p = p->parent) {
        if (p->cutoff.load(std::memory_order_relaxed)) {
            return true;
        }
    }
    return false;
}

SplitPoint* SolverTeam::FindWork(const SplitPoint* within) const {
    SplitPoint* found = nullptr;
    for (int i = 0; i < activeCount_; ++i) {
        SplitPoint* split = active_[i];
        if (split->next >= split->count || Stops(split) ||
            (found != nullptr && split->empties <= found->empties)) {
            continue;
        }
        const SplitPoint* p = split;
        while (within != nullptr && p != nullptr && p != within) {
            p = p->parent;
        }
        if (within == nullptr || p == within) {
            found = split;
        }
    }
    return found;
}
