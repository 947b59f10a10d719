#ifndef SORVELT_TESTS_GTP_GTP_CHANNEL_H
#define SORVELT_TESTS_GTP_GTP_CHANNEL_H

#include <string>

// The way to one engine that speaks the protocol: a command line out, the
// whole answer back.
class GtpChannel {
  public:
    virtual ~GtpChannel() = default;
    // Sends the line (a line feed is added) and gives the answer's bytes up
    // to and including the empty line that ends it; false when the engine
    // could not be reached or did not answer in time.
    virtual bool Exchange(const std::string& command, std::string* answer) = 0;
};

#endif
