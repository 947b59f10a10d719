#include "tty/transcript_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tty/write_all.h"

TranscriptFile::~TranscriptFile() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

int TranscriptFile::Create(const std::string& path) {
    // Without O_NONBLOCK a pipe that nobody reads would hold the front end
    // here, before the game starts.
    fd_ =
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        return errno;
    }
    struct stat status;
    const int flags = fcntl(fd_, F_GETFL);
    if (fstat(fd_, &status) != 0 || flags < 0 || fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int err = errno;
        close(fd_);
        fd_ = -1;
        return err;
    }
    rewritable_ = S_ISREG(status.st_mode);
    path_ = path;
    return 0;
}

bool TranscriptFile::Write(const std::string& text) {
    if (!rewritable_) {
        return WriteAll(fd_, text.data(), text.size());
    }
    // The new text over the old, then the old's rest cut off: at no moment
    // are the moves gone from the file.
    off_t at = 0;
    while (static_cast<size_t>(at) < text.size()) {
        const ssize_t n = pwrite(fd_, text.data() + at, text.size() - static_cast<size_t>(at), at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        at += n;
    }
    return ftruncate(fd_, at) == 0;
}
