/*
 * Checks the queue between a thread that reads lines and one that takes them. Lines come out in
 * the order they went in, and the flag behind Stop() is up while an interrupting line waits or
 * once the input has ended. Two tests push and pop in one thread, so that the flag can be checked
 * after each step; the last one has Pop meet a Push or an End from another thread.
 */
#include "nboard/command_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(NboardCommandQueue, AnInterruptingLineStopsTheSearchUntilItIsTaken) {
    CommandQueue queue;
    EXPECT_FALSE(queue.Stop()->load());
    queue.Push("hint 3", false);
    EXPECT_FALSE(queue.Stop()->load());
    queue.Push("ping 1", true);
    queue.Push("ping 2", true);
    EXPECT_TRUE(queue.Stop()->load());
    EXPECT_EQ(queue.Pop().line, "hint 3");
    EXPECT_TRUE(queue.Stop()->load()) << "a hint taken before the pings is stopped at once";
    EXPECT_EQ(queue.Pop().line, "ping 1");
    EXPECT_TRUE(queue.Stop()->load()) << "ping 2 still waits";
    EXPECT_EQ(queue.Pop().line, "ping 2");
    EXPECT_FALSE(queue.Stop()->load());
    queue.PushTooLong();
    EXPECT_EQ(queue.Pop().kind, CommandQueue::Command::kTooLong);
}

// What came before the end is still answered, but every search at once.
TEST(NboardCommandQueue, TheEndStopsEverySearchButWhatWaitsIsStillGiven) {
    CommandQueue queue;
    queue.Push("nboard 2", false);
    queue.Push("go", false);
    queue.End();
    EXPECT_TRUE(queue.Stop()->load());
    EXPECT_EQ(queue.Pop().line, "nboard 2");
    EXPECT_TRUE(queue.Stop()->load());
    EXPECT_EQ(queue.Pop().line, "go");
    EXPECT_TRUE(queue.Stop()->load()) << "a search taken after the end stops at once";
    EXPECT_EQ(queue.Pop().kind, CommandQueue::Command::kEnd);
    // The end is not used up by taking it: a second Pop gives it again instead of waiting.
    EXPECT_EQ(queue.Pop().kind, CommandQueue::Command::kEnd);
}

TEST(NboardCommandQueue, PopWaitsForTheReadersThread) {
    CommandQueue queue;
    std::thread reader([&queue] { queue.Push("nboard 2", false); });
    const CommandQueue::Command first = queue.Pop();
    EXPECT_EQ(first.kind, CommandQueue::Command::kLine);
    EXPECT_EQ(first.line, "nboard 2");
    // A std::thread destroyed without a join ends the program.
    reader.join();
    std::thread ender([&queue] { queue.End(); });
    EXPECT_EQ(queue.Pop().kind, CommandQueue::Command::kEnd);
    ender.join();
}

}  // namespace
