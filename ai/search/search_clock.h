#ifndef SORVELT_AI_SEARCH_SEARCH_CLOCK_H
#define SORVELT_AI_SEARCH_SEARCH_CLOCK_H

#include <atomic>
#include <chrono>
#include <cstdint>

// The time a search may take, measured from its start. A budget of 0 means
// no limit: the search then depends on the position alone.
class SearchClock {
  public:
    using Clock = std::chrono::steady_clock;

    // `stop`, when given, ends the time at once once it is set, from any
    // thread (an engine's reader of commands): a search without a budget
    // stops then too.
    explicit SearchClock(int64_t budgetMicros = 0, const std::atomic<bool>* stop = nullptr)
        : start_(Clock::now()), budgetMicros_(budgetMicros), stop_(stop) {}

    bool IsLimited() const { return budgetMicros_ > 0; }
    int64_t BudgetMicros() const { return budgetMicros_; }
    const std::atomic<bool>* Stop() const { return stop_; }
    int64_t ElapsedMicros() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
    }
    bool Stopped() const { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }
    bool Expired() const { return Stopped() || (IsLimited() && ElapsedMicros() >= budgetMicros_); }

  private:
    Clock::time_point start_;
    int64_t budgetMicros_;
    const std::atomic<bool>* stop_;
};

// Nodes between two looks at the clock: the solver's deep nodes each carry a
// shallow subtree of some tens of nodes, so this is well under a millisecond.
constexpr uint64_t kClockInterval = 1024;

// The preamble of every node of both searches: counts the node and tells
// whether the search must stop, which it must from the first time the clock
// (if any) was seen expired on.
inline bool EnterNode(uint64_t* nodes, bool* aborted, const SearchClock* clock) {
    ++*nodes;
    if (!*aborted && clock != nullptr && (*nodes % kClockInterval) == 0 && clock->Expired()) {
        *aborted = true;
    }
    return *aborted;
}

#endif
