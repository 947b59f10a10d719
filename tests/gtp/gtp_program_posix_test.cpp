// sorvelt-gtp against what POSIX systems do to a process: its output fails
// or its reader leaves, its input cannot be read. It ends with the game's
// statuses, never on a signal.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/posix_launch.h"

namespace {

TEST(PosixGtpProgram, AFailedWriteEndsWithTheGamesStatus) {
    const struct {
        OutputTo output;
        long fileSizeKiB;
        const char* what;
        const char* why;
    } cases[] = {
        {OutputTo::kDevFull, 0, "/dev/full", "No space left on device"},
        {OutputTo::kClosed, 0, "closed", "Bad file descriptor"},
        {OutputTo::kPipeHead, 0, "a reader that leaves", "Broken pipe"},
        // `ulimit -f 1`, where SIGXFSZ would end it without a word.
        {OutputTo::kFile, 1, "a file past its size limit", "File too large"},
    };
    std::string names;
    for (int i = 0; i < 200; ++i) {
        names += "name\n";
    }
    for (const auto& c : cases) {
        Launch launch;
        launch.program = SORVELT_GTP;
        launch.input = names;
        launch.lateInput = "name\n";
        launch.output = c.output;
        launch.fileSizeKiB = c.fileSizeKiB;
        const Launched run = LaunchProgram(launch);
        EXPECT_EQ(run.status, 246) << c.what << ": " << run.errors;
        EXPECT_EQ(run.errors,
                  std::string("sorvelt-gtp: standard output could not be written: ") + c.why + "\n")
            << c.what;
    }
}

// Status 245 stands for failed input, where failed output above gives 246, so a caller can tell
// them apart.
TEST(PosixGtpProgram, AnInputThatCannotBeReadEndsWithTheGamesStatus) {
    Launch launch;
    launch.program = SORVELT_GTP;
    launch.from = InputFrom::kPath;
    // A directory can be opened, but reading from it fails, so the error comes from the read
    // itself.
    launch.inputPath = "/";
    const Launched directory = LaunchProgram(launch);
    EXPECT_EQ(directory.status, 245);
    EXPECT_EQ(directory.errors, "sorvelt-gtp: standard input could not be read: Is a directory\n");
    launch.from = InputFrom::kFailAfter;
    launch.input = "name\n";
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, 245);
    // The command that arrived before the failure is still answered in full.
    EXPECT_EQ(run.output, "= Sorvelt\n\n");
}

}  // namespace
