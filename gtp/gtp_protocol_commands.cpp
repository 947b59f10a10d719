/*
 * Answers the questions about the program itself with fixed texts and takes the command to quit,
 * without touching the game or the clocks.
 */
#include "gtp/gtp_session.h"

namespace {

constexpr const char* kProgramName = "Sorvelt";

}  // namespace

bool GtpSession::ProtocolVersion(const GtpWords&, GtpAnswer* text) {
    text->Append("2");
    return true;
}

bool GtpSession::Name(const GtpWords&, GtpAnswer* text) {
    text->Append(kProgramName);
    return true;
}

bool GtpSession::Version(const GtpWords&, GtpAnswer* text) {
    text->Append(SORVELT_VERSION);
    return true;
}

bool GtpSession::Quit(const GtpWords&, GtpAnswer*) {
    // Only a flag is raised and the command succeeds, so quitting has an answer like any other.
    quit_ = true;
    return true;
}
