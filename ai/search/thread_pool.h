#ifndef SORVELT_AI_SEARCH_THREAD_POOL_H
#define SORVELT_AI_SEARCH_THREAD_POOL_H

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// The most threads a search uses, the caller's own included: more than the
// machines it is made for have cores, and it bounds the searches' arrays.
constexpr int kMaxThreads = 64;

// The number of threads that `threads` asks for: itself, or with 0 one for
// each processor the process may run on (one when the system does not say),
// at most kMaxThreads.
int ThreadsWanted(int threads);

// Helper threads beside the caller's own, started once and reused for every
// search: a task is handed to all of them at once, and the caller waits
// until each has returned from it. Threads that cannot be started (no
// memory, or the system refuses one) are simply not there; with none at all
// the searches run on the caller's thread alone.
class ThreadPool {
  public:
    using Task = void (*)(void* context, int helper);

    ThreadPool() = default;
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Starts up to `helpers` threads, once: later calls change nothing.
    // Returns the number running. Throws nothing.
    int Start(int helpers);
    int Helpers() const { return count_; }

    // Runs task(context, i) on every helper i (0 to Helpers() - 1) while the
    // caller goes on; Wait returns when all have returned.
    void Launch(Task task, void* context);
    void Wait();

  private:
    void Work(int helper);

    std::thread* threads_ = nullptr;
    int count_ = 0;
    bool started_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    uint64_t generation_ = 0;  // one more with each task
    int running_ = 0;          // helpers still in the current task
    bool quit_ = false;
    Task task_ = nullptr;
    void* context_ = nullptr;
};

#endif
