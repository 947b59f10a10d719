/*
 * Hands the indices of a job to a fixed set of threads, all shared state being guarded by one
 * mutex. Run publishes the job and sleeps; workers take indices until none is left, and the one
 * finishing last wakes it. Only one Run may be under way at a time.
 */
#include "tools/common/worker_pool.h"

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < (threads > 0 ? threads : 1); ++i) {
        threads_.emplace_back([this, i] { Work(i); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

void WorkerPool::Run(size_t count, const std::function<void(size_t, int)>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = &job;
    next_ = 0;
    count_ = count;
    finished_ = 0;
    wake_.notify_all();
    // A count of 0 meets this at once.
    done_.wait(lock, [this] { return finished_ == count_; });
    job_ = nullptr;
}

void WorkerPool::Work(int worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (job_ != nullptr && next_ < count_); });
        if (stopping_) {
            return;
        }
        const size_t index = next_++;
        const std::function<void(size_t, int)>& job = *job_;
        // Jobs run unlocked, side by side; the reference stays valid because Run waits for this
        // index to be counted.
        lock.unlock();
        job(index, worker);
        lock.lock();
        if (++finished_ == count_) {
            done_.notify_all();
        }
    }
}
