#include "tools/common/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

TEST(WorkerPool, RunsEveryIndexExactlyOnceOnAWorkerOfItsOwn) {
    for (int threads : {1, 2, 5}) {
        WorkerPool pool(threads);
        ASSERT_EQ(pool.Size(), threads);
        // The same pool for runs of every size, an empty one among them.
        for (size_t count : {size_t{1000}, size_t{0}, size_t{1}, size_t{7}}) {
            std::unique_ptr<std::atomic<int>[]> runs(new std::atomic<int>[count + 1]());
            std::vector<std::atomic<int>> busy(static_cast<size_t>(threads));
            std::atomic<bool> shared{false};
            std::atomic<bool> outside{false};
            pool.Run(count, [&](size_t index, int worker) {
                if (worker < 0 || worker >= threads) {
                    outside = true;
                    return;
                }
                // A worker's number is its own while its job runs: its state
                // needs no lock.
                if (busy[static_cast<size_t>(worker)]++ != 0) {
                    shared = true;
                }
                ++runs[index < count ? index : count];
                --busy[static_cast<size_t>(worker)];
            });
            EXPECT_FALSE(outside) << threads << " threads";
            EXPECT_FALSE(shared) << threads << " threads";
            for (size_t i = 0; i < count; ++i) {
                ASSERT_EQ(runs[i], 1)
                    << "index " << i << " of " << count << ", " << threads << " threads";
            }
            EXPECT_EQ(runs[count], 0) << "an index past the count";
        }
    }
}

TEST(WorkerPool, RunsTheJobsOnEveryThreadAtOnce) {
    const int threads = 4;
    WorkerPool pool(threads);
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<int> workers;
    bool together = true;
    // Each job waits for the others: with fewer threads at work than asked
    // for, the wait times out instead of hanging.
    pool.Run(threads, [&](size_t, int worker) {
        std::unique_lock<std::mutex> lock(mutex);
        workers.insert(worker);
        arrived.notify_all();
        if (!arrived.wait_for(lock, std::chrono::seconds(10),
                              [&] { return workers.size() == size_t{threads}; })) {
            together = false;
        }
    });
    EXPECT_TRUE(together);
    EXPECT_EQ(workers.size(), size_t{threads});
}

TEST(WorkerPool, AskedForNoThreadsItStillHasOne) {
    for (int threads : {0, -3}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.Size(), 1);
        int sum = 0;
        pool.Run(10, [&](size_t index, int) { sum += static_cast<int>(index); });
        EXPECT_EQ(sum, 45);
    }
}

}  // namespace
