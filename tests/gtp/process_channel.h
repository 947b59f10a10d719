#ifndef SORVELT_TESTS_GTP_PROCESS_CHANNEL_H
#define SORVELT_TESTS_GTP_PROCESS_CHANNEL_H

#include <string>
#include <vector>

#include "tests/gtp/gtp_channel.h"

// An engine program as a child process behind two pipes (POSIX). Its
// standard error goes where the test's goes.
class ProcessChannel final : public GtpChannel {
  public:
    explicit ProcessChannel(const std::vector<std::string>& command, int timeoutSeconds = 120);
    ~ProcessChannel() override;

    ProcessChannel(const ProcessChannel&) = delete;
    ProcessChannel& operator=(const ProcessChannel&) = delete;

    bool started() const { return pid_ > 0; }
    bool Exchange(const std::string& command, std::string* answer) override;
    // Closes its input and waits: the exit status as the shell sees it, or
    // -signal.
    int Finish();

  private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int timeoutMillis_;
};

#endif
