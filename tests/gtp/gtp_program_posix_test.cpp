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
        const char* what;
    } cases[] = {
        {OutputTo::kDevFull, "/dev/full"},
        {OutputTo::kClosed, "closed"},
        {OutputTo::kPipeHead, "a reader that leaves"},
    };
    std::string names;
    for (int i = 0; i < 20; ++i) {
        names += "name\n";
    }
    for (const auto& c : cases) {
        Launch launch;
        launch.program = SORVELT_GTP;
        launch.input = names;
        launch.lateInput = "name\n";
        launch.output = c.output;
        const Launched run = LaunchProgram(launch);
        EXPECT_EQ(run.status, 246) << c.what << ": " << run.errors;
        EXPECT_NE(run.errors.find("could not be written"), std::string::npos) << c.what;
    }
}

TEST(PosixGtpProgram, AnInputThatCannotBeReadEndsWithTheGamesStatus) {
    Launch launch;
    launch.program = SORVELT_GTP;
    launch.from = InputFrom::kPath;
    launch.inputPath = "/";
    EXPECT_EQ(LaunchProgram(launch).status, 245);
    launch.from = InputFrom::kFailAfter;
    launch.input = "name\n";
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, 245);
    EXPECT_EQ(run.output, "= Sorvelt\n\n");
}

}  // namespace
