#ifndef SORVELT_AI_SEARCH_SEARCH_CLOCK_H
#define SORVELT_AI_SEARCH_SEARCH_CLOCK_H

#include <chrono>
#include <cstdint>

// The time a search may take, measured from its start. A budget of 0 means
// no limit: the search then depends on the position alone.
class SearchClock {
  public:
    using Clock = std::chrono::steady_clock;

    explicit SearchClock(int64_t budgetMicros = 0)
        : start_(Clock::now()), budgetMicros_(budgetMicros) {}

    bool IsLimited() const { return budgetMicros_ > 0; }
    int64_t BudgetMicros() const { return budgetMicros_; }
    int64_t ElapsedMicros() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
    }
    bool Expired() const { return IsLimited() && ElapsedMicros() >= budgetMicros_; }

  private:
    Clock::time_point start_;
    int64_t budgetMicros_;
};

#endif
