#include "tty/pipe_ends.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

bool IsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

// Each end is closed once, by hand or by the owner; an end handed over stays
// open for its new owner.
TEST(PipeEnds, ClosesWhatItStillOwnsAndNothingHandedOver) {
    int readEnd = -1;
    int writeEnd = -1;
    {
        PipeEnds pipe;
        ASSERT_TRUE(pipe.Open());
        readEnd = pipe.read();
        EXPECT_NE(fcntl(readEnd, F_GETFD) & FD_CLOEXEC, 0);
        writeEnd = pipe.HandOverWrite();
        EXPECT_EQ(pipe.write(), -1);
        pipe.CloseWrite();  // nothing: the end is no longer the owner's
        EXPECT_TRUE(IsOpen(writeEnd));
    }
    EXPECT_FALSE(IsOpen(readEnd));
    ASSERT_TRUE(IsOpen(writeEnd));
    close(writeEnd);

    PipeEnds pipe;
    ASSERT_TRUE(pipe.Open());
    const int closed = pipe.read();
    pipe.CloseRead();
    EXPECT_EQ(pipe.read(), -1);
    EXPECT_FALSE(IsOpen(closed));
}

}  // namespace
