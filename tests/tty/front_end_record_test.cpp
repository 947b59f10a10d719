// sorvelt-tty --record FILE with the real game: the transcript of the game as
// it ended, through a pipe and on a terminal, kept when the game is cut
// short, the game's bytes as they are without it, and the failures.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/posix_launch.h"
#include "tests/tty/front_end_fixture.h"
#include "tests/tty/pty_terminal.h"
#include "tests/tty/record_scripts.h"

namespace {

const std::string kUsageLines =
    "sorvelt-tty: --record needs the name of a file\n"
    "usage: sorvelt-tty [--no-mark] [--record FILE]\n";

class RecordedThroughAPipe : public testing::TestWithParam<ScriptCase> {};

// The output as the game wrote it, byte for byte, with or without the
// options, and the file with the moves typed minus those undone.
TEST_P(RecordedThroughAPipe, HoldsTheMovesOfTheGameAsItEnded) {
    const ScriptCase& c = GetParam();
    const Launched unrecorded = RunPiped(kFrontEnd, {}, c.input);
    const Launched game = RunPiped(kGame, c.input);
    ASSERT_EQ(unrecorded.output, game.output);
    ASSERT_EQ(unrecorded.status, game.status);
    const std::string expected = TypedTranscript(c.input);
    EXPECT_NE(expected, "") << "a script that ends with moves";
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--record", file},
          std::vector<std::string>{"--no-mark", "--record", file},
          std::vector<std::string>{"--record=" + file, "--no-mark"}}) {
        const std::string name = testing::PrintToString(args);
        std::ofstream(file) << "what an earlier game left\n";
        const Launched run = RunPiped(kFrontEnd, args, c.input);
        EXPECT_EQ(run.status, game.status) << name;
        EXPECT_EQ(run.output, game.output) << name;
        EXPECT_EQ(run.errors, "") << name;
        EXPECT_EQ(Contents(file), expected) << name;
    }
}

class RecordedOnATerminal : public testing::TestWithParam<ScriptCase> {};

// The terminal gets what it gets without --record, marks and all.
TEST_P(RecordedOnATerminal, HoldsTheMovesOfTheGameAsItEnded) {
    const ScriptCase& c = GetParam();
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    std::string screens[2];
    int statuses[2] = {};
    for (int recorded = 0; recorded < 2; ++recorded) {
        const termios modes = QuietModes();
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.Start(
            kFrontEnd,
            recorded != 0 ? std::vector<std::string>{"--record", file} : std::vector<std::string>{},
            kUtf8);
        ASSERT_TRUE(terminal.WaitFor("\r\n4 : ", kPatienceMs)) << terminal.Output();
        terminal.Type(c.input);
        terminal.Type("\x04");
        statuses[recorded] = terminal.Finish(kPatienceMs);
        screens[recorded] = terminal.Output();
    }
    EXPECT_EQ(statuses[1], statuses[0]);
    EXPECT_EQ(screens[1], screens[0]);
    EXPECT_NE(screens[0].find("\x1b[7m"), std::string::npos) << "a mark to keep";
    EXPECT_EQ(Contents(file), TypedTranscript(c.input));
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecordedThroughAPipe, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Scripts, RecordedOnATerminal, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FrontEndRecord, AnEmptyGameLeavesAnEmptyFile) {
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    for (const std::string input : {"", "3\n", "3\nc4\nu\n"}) {
        std::ofstream(file) << "what an earlier game left\n";
        const Launched run = RunPiped(kFrontEnd, {"--record", file}, input);
        EXPECT_EQ(run.status, RunPiped(kGame, input).status) << input;
        EXPECT_EQ(run.errors, "") << input;
        EXPECT_EQ(Contents(file), "") << input;
    }
}

// Ctrl-C in the middle of a game: the moves played are in the file already
// when their board shows, and stay there.
TEST(FrontEndRecord, AGameCutShortLeavesItsMoves) {
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.Start(kFrontEnd, {"--record", file}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("\r\n4 : ", kPatienceMs)) << terminal.Output();
    EXPECT_EQ(Contents(file), "");
    terminal.Type("3\nc4\nc3\n");
    ASSERT_TRUE(terminal.WaitFor(Shown("● 3 / ○ 3\n", true), kPatienceMs)) << terminal.Output();
    EXPECT_EQ(Contents(file), "c4c3\n");
    terminal.Type("\x03");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 128 + SIGINT);
    EXPECT_EQ(Contents(file), "c4c3\n");
}

// Each failure ends the front end before the game starts, and before the
// terminal is asked anything, with one line (the usage a second).
TEST(FrontEndRecord, ACommandLineOrFileItCannotUseEndsItBeforeTheGame) {
    Scratch scratch;
    ASSERT_TRUE(std::filesystem::create_directory(scratch.Path("folder")));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errors;
    };
    const auto cannotCreate = [](const std::string& path, int err) {
        return "sorvelt-tty: cannot create the transcript " + path + ": " + std::strerror(err) +
               "\n";
    };
    const std::string missing = scratch.Path("no-folder/game.txt");
    const Case cases[] = {
        {{"--record"}, 2, kUsageLines},
        {{"--no-mark", "--record"}, 2, kUsageLines},
        {{"--record="}, 2, kUsageLines},
        {{"--record", missing}, 124, cannotCreate(missing, ENOENT)},
        {{"--record", scratch.Path("folder")}, 124, cannotCreate(scratch.Path("folder"), EISDIR)},
    };
    for (const Case& c : cases) {
        const std::string name = testing::PrintToString(c.args);
        const Launched run = RunPiped(kFrontEnd, c.args, "3\nc4\n");
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(run.output, "") << name;
        EXPECT_EQ(run.errors, c.errors) << name;

        const termios modes = QuietModes();
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.Start(kFrontEnd, c.args, kUtf8);
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status) << name;
        EXPECT_EQ(terminal.Output(), Replaced(c.errors, "\n", "\r\n")) << name;
    }
}

// Nor is the file made for a game that cannot start.
TEST(FrontEndRecord, WithoutAGameMakesNoFile) {
    Folder folder;
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    Launch launch;
    launch.program = folder.FrontEnd();
    launch.args = {"--record", file};
    launch.underValgrind = false;
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, 127);
    EXPECT_EQ(run.errors.rfind("sorvelt-tty: cannot start ", 0), 0u) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A file that fails later is said once; the game goes on to its own end.
TEST(FrontEndRecord, AFileThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    const std::string input = Scripts()[0].input;
    const Launched game = RunPiped(kGame, input);
    const Launched run = RunPiped(kFrontEnd, {"--record", "/dev/full"}, input);
    EXPECT_EQ(run.status, game.status);
    EXPECT_EQ(run.output, game.output);
    EXPECT_EQ(run.errors, std::string("sorvelt-tty: cannot write the transcript /dev/full: ") +
                              std::strerror(ENOSPC) + "\n");
}

}  // namespace
