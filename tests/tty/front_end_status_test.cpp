// The front end's signals and statuses: what ends it, what it passes on
// from the game, and the terminal's modes it leaves behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>

#include "tests/support/posix_launch.h"

#include "tests/tty/front_end_fixture.h"
#include "tests/tty/pty_terminal.h"

namespace {

struct SignalCase {
    const char* name;
    int sig;
    bool typed;  // Ctrl-C at the keyboard, to the game and the front end;
                 // else sent to the front end alone, as kill(1) does
};

class SignalsWhileTheGameWaits : public testing::TestWithParam<SignalCase> {};

// The game ends with the front end, which keeps what the game wrote and puts
// the terminal's modes back.
TEST_P(SignalsWhileTheGameWaits, EndTheGameAndKeepWhatItWrote) {
    const SignalCase& c = GetParam();
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    const termios before = terminal.Modes();
    int gameStatus = 0;
    const std::string menu = kProbe + UpToFirstMenu(Shown(GameUtf8("", &gameStatus), true));
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor(menu, kPatienceMs));
    if (c.typed) {
        terminal.Type("\x03");
    } else {
        kill(terminal.Pid(), c.sig);
    }
    EXPECT_EQ(terminal.Finish(kPatienceMs), 128 + c.sig);
    // Nothing more: a game left behind would say that its output is gone.
    EXPECT_EQ(terminal.Output(), menu);
    EXPECT_TRUE(SameModes(terminal.Modes(), before));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalsWhileTheGameWaits,
                         testing::Values(SignalCase{"CtrlC", SIGINT, true},
                                         SignalCase{"Sigterm", SIGTERM, false},
                                         SignalCase{"Sighup", SIGHUP, false}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

// From too little to load it to enough for the game: the front end ends with
// its own status and says so, the loader with 127, or the game with one of
// its own, never by a signal.
TEST(FrontEnd, UnderAnAddressSpaceLimitEndsWithAStatusNeverASignal) {
#ifdef SORVELT_SANITIZED
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under these limits";
#endif
    const std::string ownFailure = "sorvelt-tty: ";
    int ownFailures = 0;
    for (long kib = 4800; kib <= 7200; kib += 100) {
        const termios modes = QuietModes();
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.LimitAddressSpace(kib);
        terminal.InputFrom("/dev/null");
        terminal.Start(kFrontEnd, {}, kUtf8);
        const int status = terminal.Finish(kPatienceMs);
        ASSERT_GE(status, 0) << "signal " << -status << " at " << kib
                             << " KiB: " << terminal.Output();
        const bool known = status == 125 || status == 127 || status >= 245;
        EXPECT_TRUE(known) << "status " << status << " at " << kib << " KiB";
        if (status == 125) {
            ++ownFailures;
            EXPECT_EQ(terminal.Output().rfind(ownFailure, 0), 0u) << terminal.Output();
        }
    }
    EXPECT_GT(ownFailures, 0);
}

struct ModesCase {
    const char* name;
    ProbeAnswer answer;
    std::string interrupt;  // typed or sent while the probe waits
    int signal;
    int status;
};

std::ostream& operator<<(std::ostream& out, const ModesCase& c) {
    return out << c.name;
}

class TerminalModes : public testing::TestWithParam<ModesCase> {};

// On the system's usual modes, echo and all.
TEST_P(TerminalModes, AreTheSameAfterTheRun) {
    const ModesCase& c = GetParam();
    PtyTerminal terminal(c.answer, nullptr);
    const termios before = terminal.Modes();
    terminal.Start(kFrontEnd, {}, kUtf8);
    if (c.signal != 0 || !c.interrupt.empty()) {
        ASSERT_TRUE(terminal.WaitFor("\x1b[6n", kPatienceMs));
        if (c.signal != 0) {
            kill(terminal.Pid(), c.signal);
        }
        terminal.Type(c.interrupt);
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status);
        EXPECT_EQ(terminal.Output(), kProbe);
    } else {
        ASSERT_TRUE(terminal.WaitFor("\n4 : ", kPatienceMs));
        terminal.Type("\x04");
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status);
    }
    EXPECT_TRUE(SameModes(terminal.Modes(), before));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TerminalModes,
    testing::Values(ModesCase{"Answered", ProbeAnswer::kNarrow, "", 0, 247},
                    ModesCase{"Silent", ProbeAnswer::kSilent, "", 0, 247},
                    ModesCase{"CtrlCInProbe", ProbeAnswer::kSilent, "\x03", 0, -SIGINT},
                    ModesCase{"SigintInProbe", ProbeAnswer::kSilent, "", SIGINT, -SIGINT},
                    ModesCase{"SigtermInProbe", ProbeAnswer::kSilent, "", SIGTERM, -SIGTERM},
                    ModesCase{"SighupInProbe", ProbeAnswer::kSilent, "", SIGHUP, -SIGHUP}),
    [](const testing::TestParamInfo<ModesCase>& info) { return std::string(info.param.name); });

TEST(FrontEnd, PassesTheGamesStatusAndWhatItWroteLast) {
    struct Case {
        std::string end;
        int status;
    };
    const Case cases[] = {{"exit:0", 0},
                          {"exit:247", 247},
                          {"exit:3", 3},
                          {"kill:15", 128 + SIGTERM},
                          {"kill:9", 128 + SIGKILL}};
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    for (const Case& c : cases) {
        const termios modes = QuietModes();
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.Start(folder.FrontEnd(), {"819c0a", c.end}, kUtf8);
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status) << c.end;
        EXPECT_EQ(terminal.Output(), kProbe + "● \r\n") << c.end;
    }
}

TEST(FrontEnd, AMissingOrBrokenGameIsReportedInOneLine) {
    struct Case {
        int mode;  // of the file in the place of the game; 0: none there
        int status;
        const char* why;
        bool probed;  // the front end finds out only when it starts the game
    };
    for (const Case& c : {Case{0, 127, "No such file or directory", false},
                          Case{0644, 126, "Permission denied", false},
                          Case{0755, 126, "Exec format error", true}}) {
        Folder folder;
        if (c.mode != 0) {
            folder.AddNotAProgram(c.mode);
        }
        const std::string message = "sorvelt-tty: cannot start " + folder.Game() + ": " + c.why;
        const Launched piped = RunPiped(folder.FrontEnd(), "3\n");
        EXPECT_EQ(piped.status, c.status) << c.why;
        EXPECT_EQ(piped.output, "");
        EXPECT_EQ(piped.errors, message + "\n");

        const termios modes = QuietModes();
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.Start(folder.FrontEnd(), {}, kUtf8);
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status) << c.why;
        EXPECT_EQ(terminal.Output(), (c.probed ? kProbe : "") + message + "\r\n");
    }
}

}  // namespace
