/*
 * Hands commands from one thread to another under one mutex and keeps the stop flag in step with
 * them: Add raises it for an interrupting line, and Pop works it out again as each line is taken.
 */
#include "nboard/command_queue.h"

#include <utility>

void CommandQueue::Push(std::string line, bool interrupts) {
    Command command;
    command.kind = Command::kLine;
    command.line = std::move(line);
    Add(std::move(command), interrupts);
}

void CommandQueue::PushTooLong() {
    Command command;
    command.kind = Command::kTooLong;
    Add(std::move(command), false);
}

void CommandQueue::Add(Command command, bool interrupts) {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back(Waiting{std::move(command), interrupts});
    if (interrupts) {
        ++interrupting_;
        stop_.store(true);
    }
    ready_.notify_one();
}

void CommandQueue::End() {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    stop_.store(true);
    ready_.notify_one();
}

CommandQueue::Command CommandQueue::Pop() {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return ended_ || !waiting_.empty(); });
    if (waiting_.empty()) {
        return Command();
    }
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    if (next.interrupts) {
        --interrupting_;
    }
    // With a ping and a move waiting, taking the ping leaves the count at 1 and the flag set;
    // taking the move clears it, unless End was called.
    stop_.store(ended_ || interrupting_ > 0);
    return std::move(next.command);
}
