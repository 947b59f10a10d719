#ifndef SORVELT_NBOARD_COMMAND_QUEUE_H
#define SORVELT_NBOARD_COMMAND_QUEUE_H

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

// The lines between the reader's thread and the session's, in order. A line
// that interrupts a search, or the end of input, sets the stop flag at once;
// the flag stays set while such a line waits, so that a search begun before
// it is answered stops too.
class CommandQueue {
  public:
    struct Command {
        enum Kind { kLine, kTooLong, kEnd };
        Kind kind = kEnd;
        std::string line;
    };

    void Push(std::string line, bool interrupts);
    void PushTooLong();
    // After the end nothing more comes: the lines still waiting are given
    // in order, each search among them stopped at once (the flag stays
    // set), so that what a pipe sent is answered and nothing waits on a
    // search; then Pop gives kEnd.
    void End();
    // Waits for the next command.
    Command Pop();

    const std::atomic<bool>* Stop() const { return &stop_; }

  private:
    void Add(Command command, bool interrupts);

    std::mutex mutex_;
    std::condition_variable ready_;
    struct Waiting {
        Command command;
        bool interrupts;
    };
    std::deque<Waiting> waiting_;
    int interrupting_ = 0;
    bool ended_ = false;
    std::atomic<bool> stop_{false};
};

#endif
