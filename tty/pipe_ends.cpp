/*
 * Makes a pipe and tracks its two descriptors, with -1 marking an end that needs no closing.
 */
#include "tty/pipe_ends.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "tty/complaint.h"

PipeEnds::~PipeEnds() {
    Close(0);
    Close(1);
}

bool PipeEnds::Open() {
    if (pipe2(ends_, O_CLOEXEC) == 0) {
        return true;
    }
    ends_[0] = ends_[1] = -1;
    Complain("cannot make a pipe", "", errno);
    return false;
}

void PipeEnds::Close(int end) {
    if (ends_[end] >= 0) {
        close(ends_[end]);
        ends_[end] = -1;
    }
}

int PipeEnds::HandOver(int end) {
    const int fd = ends_[end];
    // Forgotten here, so the destructor leaves the descriptor to the caller.
    ends_[end] = -1;
    return fd;
}
