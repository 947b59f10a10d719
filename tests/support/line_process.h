#ifndef SORVELT_TESTS_SUPPORT_LINE_PROCESS_H
#define SORVELT_TESTS_SUPPORT_LINE_PROCESS_H

#include <string>
#include <vector>

// A program as a child process behind two pipes, spoken to a line at a
// time: a protocol whose answers are lines that may come at any time, not
// blocks. Its standard error goes where ours goes.
class LineProcess {
  public:
    explicit LineProcess(const std::vector<std::string>& command);
    ~LineProcess();

    LineProcess(const LineProcess&) = delete;
    LineProcess& operator=(const LineProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The line and its line feed; false when the program cannot take it.
    bool Send(const std::string& line);

    enum class Read { kLine, kTimeout, kEnded };
    // The next line, without its line feed (nor a carriage return before
    // it), waiting at most `millis`.
    Read ReadLine(int millis, std::string* line);

    // Closes its input, reading what it still writes, and waits up to
    // `seconds` for it to end: the exit status as the shell sees it, or
    // -signal; a program that outstays them is killed and counts as
    // -SIGKILL.
    int Finish(int seconds);

  private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;  // read but not yet handed out
};

#endif
