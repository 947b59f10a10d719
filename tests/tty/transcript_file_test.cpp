// The transcript's file: made or emptied, rewritten whole at each change, and
// the reasons it cannot be made or written.
#include "tty/transcript_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "tests/tty/front_end_fixture.h"

namespace {

TEST(TranscriptFile, HoldsTheLastTextWrittenWhetherLongerOrShorter) {
    Scratch scratch;
    const std::string path = scratch.Path("game.txt");
    std::ofstream(path) << "an older game, longer than any text below\n";
    TranscriptFile file;
    ASSERT_EQ(file.Create(path), 0);
    EXPECT_EQ(file.Path(), path);
    EXPECT_EQ(Contents(path), "");
    for (const std::string text : {"c4\n", "c4c3\n", "c4c3c2\n", "c4\n", "", "d3\n"}) {
        ASSERT_TRUE(file.Write(text)) << text;
        EXPECT_EQ(Contents(path), text);
    }
}

TEST(TranscriptFile, SaysWhyItCannotBeMade) {
    Scratch scratch;
    const std::string fifo = scratch.Path("nobody-reads");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        int err;
    };
    // A pipe that nobody reads would wait for a reader instead.
    for (const Case& c : {Case{scratch.Path("no-folder/game.txt"), ENOENT},
                          Case{scratch.Path(""), EISDIR}, Case{fifo, ENXIO}}) {
        TranscriptFile file;
        EXPECT_EQ(file.Create(c.path), c.err) << c.path;
    }
}

// A device is written to, not rewritten; one that is full fails.
TEST(TranscriptFile, WritesEachTextToADeviceAndSaysWhenItFails) {
    TranscriptFile sink;
    ASSERT_EQ(sink.Create("/dev/null"), 0);
    EXPECT_TRUE(sink.Write("c4\n"));
    TranscriptFile full;
    ASSERT_EQ(full.Create("/dev/full"), 0);
    errno = 0;
    EXPECT_FALSE(full.Write("c4\n"));
    EXPECT_EQ(errno, ENOSPC);
}

}  // namespace
