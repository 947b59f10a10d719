#ifndef SORVELT_TESTS_NBOARD_ENGINE_PROCESS_H
#define SORVELT_TESTS_NBOARD_ENGINE_PROCESS_H

#include <string>

// An engine program as a child behind two pipes (POSIX): lines written to it
// when the test chooses, its lines read one at a time, each within a guard
// against a hang. Its standard error goes where the test's goes.
class EngineProcess {
  public:
    explicit EngineProcess(const std::string& program);
    ~EngineProcess();

    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The line and its line feed; false when the child no longer reads.
    bool Send(const std::string& line);
    // The next line without its line feed; false when none came within the
    // guard, or the output ended.
    bool ReadLine(std::string* line, int guardSeconds = 120);
    // Closes its input and waits at most the guard for it to end: the exit
    // status as the shell sees it, -signal, or -1000 when it did not end
    // in time (it is killed then).
    int Finish(int guardSeconds = 120);

  private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
};

#endif
