#ifndef SORVELT_TOOLS_COMMON_WORKER_POOL_H
#define SORVELT_TOOLS_COMMON_WORKER_POOL_H

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads started once and reused: each Run hands out the indices 0..count-1
// to them, one at a time, and returns when all are done.
class WorkerPool {
  public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // `job(index, worker)`: the worker's number lets each keep its own state.
    void Run(size_t count, const std::function<void(size_t index, int worker)>& job);
    int Size() const { return static_cast<int>(threads_.size()); }

  private:
    void Work(int worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(size_t, int)>* job_ = nullptr;
    size_t next_ = 0;
    size_t count_ = 0;
    size_t finished_ = 0;
    bool stopping_ = false;
};

#endif
