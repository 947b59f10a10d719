/*
 * Runs one exact solve on the caller's thread and the pool's helpers. Solve resets the shared
 * state, launches the helpers and searches the root itself. A solver offers a node through Open,
 * waiting helpers pick it up with FindWork, and Close holds the owner back until they have left.
 * mutex_ guards the list of open split points and done_, and is released while a solver searches.
 */
#include "ai/search/solver_team.h"

#include <chrono>
#include <thread>

#include "ai/search/pass_probes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// A waiting thread spins this long before it sleeps: work is often handed
// out within microseconds, and waking a sleeper takes tens of them (on 15
// threads, 40 to 49 took 6.7 s with spinning, 8.1 s without).
constexpr int64_t kSpinNanos = 500000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

int64_t NanosSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                start)
        .count();
}

}  // namespace

SolveResult SolverTeam::Solve(const Bitboard& b, const SearchClock& clock) {
    clock_ = &clock;
    const auto start = std::chrono::steady_clock::now();
    for (IdleCount& idle : idleNanos_) {
        idle.nanos.store(0, std::memory_order_relaxed);
    }
    EndgameSolver master(table_, evaluator_);
    master.LimitNodes(nodeLimit_);
    const bool team = pool_ != nullptr && pool_->Helpers() > 0;
    threads_ = team ? pool_->Helpers() + 1 : 1;
    // Two fifths of the helpers, rounded up: 15 threads have 14 helpers, and (28 + 4) / 5 gives 6.
    manyIdle_ = (2 * (threads_ - 1) + 4) / 5;
    probes_ = PassProbes(threads_);
    if (!team) {
        const SolveResult result = master.Solve(b, clock);
        nodes_ = master.Nodes();
        solveNanos_ = NanosSince(start);
        return result;
    }
    // Reset before Launch, since helpers read this state at once: a done_ still true from the last
    // solve would send them straight back.
    helperNodes_.store(0);
    idle_.store(0);
    abort_.store(false);
    activeCount_ = 0;
    done_ = false;
    master.JoinTeam(this, 0);
    pool_->Launch(&SolverTeam::Help, this);
    const SolveResult result = master.Solve(b, clock);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        Changed();
    }
    // Helpers add their nodes just before they return, so the sum is complete only after this.
    pool_->Wait();
    nodes_ = master.Nodes() + helperNodes_.load();
    solveNanos_ = NanosSince(start);
    return result;
}

double SolverTeam::IdleShare(int thread) const {
    if (thread < 0 || thread >= threads_ || solveNanos_ <= 0) {
        return 0;
    }
    return static_cast<double>(idleNanos_[thread].nanos.load(std::memory_order_relaxed)) /
           static_cast<double>(solveNanos_);
}

void SolverTeam::Help(void* team, int helper) {
    SolverTeam* self = static_cast<SolverTeam*>(team);
    EndgameSolver solver(self->table_, self->evaluator_);
    // Thread 0 is the caller's solver, so the pool's helper 0 becomes thread 1.
    solver.JoinTeam(self, helper + 1);
    self->HelpUntilDone(&solver);
    self->helperNodes_.fetch_add(solver.Nodes());
}

void SolverTeam::Wait(std::unique_lock<std::mutex>* lock, int thread) {
    const auto start = std::chrono::steady_clock::now();
    // Read under the lock held since FindWork found nothing: any change after that look moves the
    // counter, so none is missed.
    const uint64_t seen = changes_.load(std::memory_order_relaxed);
    lock->unlock();
    for (int spins = 1; changes_.load(std::memory_order_acquire) == seen; ++spins) {
        if (spins % 64 == 0) {
            if (NanosSince(start) > kSpinNanos) {
                break;
            }
            // On a busy machine the processor goes to whoever needs it.
            std::this_thread::yield();
        }
        Pause();
    }
    lock->lock();
    // Looks again under the lock, as a change may have come after the last spin. Changed runs
    // under the same lock, so none can slip in before the wait releases it. A spurious wake-up
    // does no harm: the callers check again in their loops.
    if (changes_.load(std::memory_order_relaxed) == seen) {
        ++sleepers_;
        changed_.wait(*lock);
        --sleepers_;
    }
    if (countIdle_) {
        idleNanos_[thread].nanos.fetch_add(NanosSince(start), std::memory_order_relaxed);
    }
}

void SolverTeam::Changed() {
    changes_.fetch_add(1, std::memory_order_release);
    if (sleepers_ > 0) {
        changed_.notify_all();
    }
}

void SolverTeam::HelpUntilDone(EndgameSolver* helper) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.fetch_add(1, std::memory_order_relaxed);
    while (!done_) {
        SplitPoint* split = FindWork(nullptr);
        if (split == nullptr) {
            Wait(&lock, helper->Thread());
            continue;
        }
        // Joined before the lock is released, so that the owner's Close counts this helper and
        // keeps the split point, which lives on its stack.
        split->Join();
        idle_.fetch_sub(1, std::memory_order_relaxed);
        lock.unlock();
        helper->SearchSplit(split);
        lock.lock();
        idle_.fetch_add(1, std::memory_order_relaxed);
        // The owner may be waiting in Close for this. Once the lock is free it may destroy the
        // split point, so nothing here touches it afterwards.
        if (split->Leave()) {
            Changed();
        }
    }
    idle_.fetch_sub(1, std::memory_order_relaxed);
}

bool SolverTeam::Open(SplitPoint* split) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (activeCount_ == kMaxSplitPoints) {
            return false;
        }
        active_[activeCount_++] = split;
        Changed();
    }
    return true;
}

void SolverTeam::Close(EndgameSolver* owner, SplitPoint* split) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Only below its own split point, so that the owner is free again as
    // soon as its helpers are done.
    while (split->Helpers() > 0) {
        SplitPoint* below = FindWork(split);
        if (below == nullptr) {
            Wait(&lock, owner->Thread());
            continue;
        }
        below->Join();
        lock.unlock();
        owner->SearchSplit(below);
        lock.lock();
        if (below->Leave()) {
            Changed();
        }
    }
    // The lock has been held since the helper count was seen at zero, so nobody can join before
    // the removal. The last entry fills the gap; FindWork needs no order.
    for (int i = 0; i < activeCount_; ++i) {
        if (active_[i] == split) {
            active_[i] = active_[--activeCount_];
            break;
        }
    }
}

SplitPoint* SolverTeam::FindWork(const SplitPoint* within) const {
    SplitPoint* found = nullptr;
    for (int i = 0; i < activeCount_; ++i) {
        SplitPoint* split = active_[i];
        if (!split->HasWork() || Stops(split) ||
            (found != nullptr && split->Empties() <= found->Empties())) {
            continue;
        }
        // Climbs the parents until it meets `within` or runs out; without `within` any candidate
        // will do.
        const SplitPoint* p = split;
        while (within != nullptr && p != nullptr && p != within) {
            p = p->Parent();
        }
        if (within == nullptr || p == within) {
            found = split;
        }
    }
    return found;
}
