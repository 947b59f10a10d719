#ifndef SORVELT_NBOARD_STDOUT_LINES_H
#define SORVELT_NBOARD_STDOUT_LINES_H

#include <string>

#include "nboard/line_output.h"

// Standard output, flushed after every line: the GUI waits for each one.
// After a failed write nothing more is written, and Failed() says so.
class StdoutLines final : public LineOutput {
  public:
    void Line(const std::string& line) override;
    bool Failed() const { return failed_; }
    // The system's reason for the failure (an errno value).
    int Error() const { return error_; }

  private:
    bool failed_ = false;
    int error_ = 0;
};

#endif
