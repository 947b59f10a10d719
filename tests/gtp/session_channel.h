#ifndef SORVELT_TESTS_GTP_SESSION_CHANNEL_H
#define SORVELT_TESTS_GTP_SESSION_CHANNEL_H

#include <string>

#include "gtp/command_reader.h"
#include "gtp/gtp_session.h"
#include "tests/gtp/gtp_channel.h"

// The program's session in this process, fed through its own command reader.
class SessionChannel final : public GtpChannel {
  public:
    bool Exchange(const std::string& command, std::string* answer) override;
    GtpSession& session() { return session_; }

  private:
    GtpSession session_;
};

// The answers of the session to every line of the bytes, as the program
// writes them, with whether it asked to quit.
std::string AnswerAll(GtpSession* session, const std::string& bytes, bool* quit = nullptr);

#endif
