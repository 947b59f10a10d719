// sorvelt-gtp: the catalogue's computer players behind the Go Text Protocol,
// on standard input and output. Arguments are ignored.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/exit_status.h"
#include "gtp/command_reader.h"
#include "gtp/gtp_answer.h"
#include "gtp/gtp_session.h"
#include "gtp/platform.h"

namespace {

// The one line on standard error for each way the run cannot go on; the
// statuses are the game's.
constexpr const char* kNoPlayerText = "sorvelt-gtp: the computer player could not be made\n";
constexpr const char* kReadFailedText = "sorvelt-gtp: standard input could not be read";
constexpr const char* kWriteFailedText = "sorvelt-gtp: standard output could not be written";

int Fail(const char* message, ExitStatus status) {
    std::fputs(message, stderr);
    return status;
}

// A stream's failure, with the reason the system gave.
int FailWithReason(const char* message, ExitStatus status) {
    const int error = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "%s: %s\n", message, std::strerror(error));
    return status;
}

}  // namespace

int main() {
    PrepareGtpStreams();
    GtpSession session;
    if (!session.IsReady()) {
        return Fail(kNoPlayerText, kSetupFailed);
    }
    FileByteSource input(stdin);
    CommandReader reader(&input);
    GtpAnswer answer;
    for (;;) {
        errno = 0;
        const ReadResult read = reader.Read();
        if (read == ReadResult::kEnd) {
            return kFinished;
        }
        if (read == ReadResult::kFailed) {
            return FailWithReason(kReadFailedText, kReadFailed);
        }
        session.Answer(reader.line(), reader.tooLong(), &answer);
        // Every answer goes out whole before the next command is read.
        errno = 0;
        if (std::fwrite(answer.data(), 1, answer.size(), stdout) != answer.size() ||
            std::fflush(stdout) != 0) {
            return FailWithReason(kWriteFailedText, kOutputFailed);
        }
        if (session.QuitRequested()) {
            return kFinished;
        }
    }
}
