#include "ai/search/thread_pool.h"

#include <new>

#include <system_error>
#include "ai/search/processors.h"

int ThreadsWanted(int threads) {
    if (threads <= 0) {
        // The processors the process may run on, never more than the machine has.
        const int machine = static_cast<int>(std::thread::hardware_concurrency());
        const int allowed = ProcessorsAllowed();
        threads = allowed > 0 && (machine <= 0 || allowed < machine) ? allowed : machine;
    }
    return threads < 1 ? 1 : threads > kMaxThreads ? kMaxThreads : threads;
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (int i = 0; i < count_; ++i) {
        threads_[i].join();
    }
    delete[] threads_;
}

int ThreadPool::Start(int helpers) {
    if (started_) {
        return count_;
    }
    started_ = true;
    helpers = helpers > kMaxThreads - 1 ? kMaxThreads - 1 : helpers;
    if (helpers <= 0) {
        return 0;
    }
    threads_ = new (std::nothrow) std::thread[helpers];
    if (threads_ == nullptr) {
        return 0;
    }
    for (int i = 0; i < helpers; ++i) {
        // std::thread reports a thread the system refuses, or memory for its
        // start that it cannot have, by throwing: then there are fewer.
        try {
            threads_[i] = std::thread(&ThreadPool::Work, this, i);
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
        count_ = i + 1;
    }
    return count_;
}

void ThreadPool::Launch(Task task, void* context) {
    if (count_ == 0) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        task_ = task;
        context_ = context;
        running_ = count_;
        ++generation_;
    }
    wake_.notify_all();
}

void ThreadPool::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
}

void ThreadPool::Work(int helper) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Every thread starts before the first task: a thread that runs late
    // still takes that task.
    uint64_t seen = 0;
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
        if (quit_) {
            return;
        }
        seen = generation_;
        const Task task = task_;
        void* const context = context_;
        lock.unlock();
        task(context, helper);
        lock.lock();
        if (--running_ == 0) {
            done_.notify_all();
        }
    }
}
