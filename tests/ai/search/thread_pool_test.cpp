/*
 * Launches a counting task on pools of different sizes and reads one slot per helper index, so a
 * skipped, repeated or misnumbered run shows.
 */
#include "ai/search/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct Counts {
    std::atomic<int> runs[kMaxThreads] = {};
};

void Count(void* context, int helper) {
    static_cast<Counts*>(context)->runs[helper].fetch_add(1);
}

TEST(ThreadPool, StartsOnceAndRunsEveryTaskOnEveryHelper) {
    ThreadPool pool;
    ASSERT_EQ(pool.Start(3), 3);
    EXPECT_EQ(pool.Start(6), 3);  // started once: the same three
    // Shared by all five tasks, so the slots add up: after task 2 each must read 3.
    Counts counts;
    for (int task = 0; task < 5; ++task) {
        pool.Launch(&Count, &counts);
        pool.Wait();  // every helper has returned: the counts are final
        for (int helper = 0; helper < 3; ++helper) {
            EXPECT_EQ(counts.runs[helper].load(), task + 1) << helper;
        }
        // Three helpers are numbered 0 to 2, so slot 3 must stay untouched.
        EXPECT_EQ(counts.runs[3].load(), 0);
    }
}

TEST(ThreadPool, WithoutHelpersATaskIsNoWork) {
    // A negative request counts as zero helpers; Launch and Wait must still return.
    for (int helpers : {0, -2}) {
        ThreadPool pool;
        EXPECT_EQ(pool.Start(helpers), 0);
        Counts counts;
        pool.Launch(&Count, &counts);
        pool.Wait();
        EXPECT_EQ(counts.runs[0].load(), 0);
    }
}

TEST(ThreadPool, AsksForOneThreadACoreWithinTheBound) {
    EXPECT_GE(ThreadsWanted(0), 1);
    EXPECT_EQ(ThreadsWanted(1), 1);
    EXPECT_EQ(ThreadsWanted(5), 5);
    EXPECT_EQ(ThreadsWanted(1000), kMaxThreads);
}

}  // namespace
