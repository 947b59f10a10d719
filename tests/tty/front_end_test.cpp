// The front end on pseudo-terminals, against the real game and against a
// stand-in whose bytes the test chooses, and with no terminal at all.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/posix_launch.h"
#include "tests/support/transcript.h"
#include "tests/tty/pty_terminal.h"

namespace {

namespace fs = std::filesystem;

const std::string kFrontEnd = SORVELT_TTY_PROGRAM;
const std::string kGame = SORVELT_PROGRAM;
const std::vector<std::string> kUtf8 = {"LC_ALL=C.UTF-8"};
const std::string kProbe = "\r●\x1b[6n\r\x1b[K";
const std::string kFffd = "\xEF\xBF\xBD";
constexpr int kPatienceMs = 10000;

// A run with the bytes as standard input and no terminal anywhere.
Launched RunPiped(const std::string& program, const std::string& input) {
    Launch launch;
    launch.program = program;
    launch.input = input;
    launch.underValgrind = false;
    return LaunchProgram(launch);
}

// The terminal's usual modes without echo, so that the screen holds only
// what the programs write.
termios QuietModes() {
    int master = -1;
    int slave = -1;
    termios modes = {};
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
        tcgetattr(slave, &modes);
        close(master);
        close(slave);
    }
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE);
    return modes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// What a terminal shows for the game's UTF-8: the line feeds as the terminal
// writes them, and the discs padded where it draws them narrow.
std::string Shown(std::string utf8, bool narrow) {
    if (narrow) {
        utf8 = Replaced(Replaced(utf8, "●", "● "), "○", "○ ");
    }
    return Replaced(utf8, "\n", "\r\n");
}

// Columns taken by the line on a terminal: discs by the width it answered,
// the program's other non-ASCII characters two each.
int DisplayWidth(const std::string& line, bool narrow) {
    int width = 0;
    for (size_t i = 0; i < line.size();) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        const size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::string c = line.substr(i, length);
        width += length == 1 ? 1 : (c == "●" || c == "○") && narrow ? 1 : 2;
        i += length;
    }
    return width;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Every picture of the board: nine lines of eighteen columns.
void ExpectBoardsLineUp(const std::string& screen, bool narrow) {
    const std::vector<std::string> lines = Lines(screen);
    int boards = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "　ＡＢＣＤＥＦＧＨ") {
            continue;
        }
        ++boards;
        ASSERT_LE(i + 9, lines.size());
        for (size_t row = i; row < i + 9; ++row) {
            EXPECT_EQ(DisplayWidth(lines[row], narrow), 18) << lines[row];
        }
    }
    EXPECT_GT(boards, 0);
}

// The game's own output for the input, as UTF-8.
std::string GameUtf8(const std::string& input, int* status) {
    const Launched run = RunPiped(kGame, input);
    *status = run.status;
    return Cp932ToUtf8(run.output);
}

// Everything up to the end of the first menu.
std::string UpToFirstMenu(const std::string& shown) {
    return shown.substr(0, shown.find("\r\n", shown.find("4 : ")) + 2);
}

// The input of the whole game among the program's transcripts. Its last line
// has no line feed there; a terminal would hold such a line back, so it gets
// one here.
std::string FullGameInput() {
    return LoadTranscript(std::string(SORVELT_TRANSCRIPTS) + "/full_game.txt").input + "\n";
}

long long Milliseconds(std::chrono::steady_clock::time_point since) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - since).count();
}

struct AnswerCase {
    const char* name;
    ProbeAnswer answer;
    bool narrow;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
    return out << c.name;
}

class ProbeAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(ProbeAnswers, ConvertsPadsAndEndsWith247AtEndOfInput) {
    const AnswerCase& c = GetParam();
    const std::string input = "3\nd3\nu\nr\nz9\nc4\n";
    int gameStatus = 0;
    const std::string expected = kProbe + Shown(GameUtf8(input, &gameStatus), c.narrow);
    ASSERT_EQ(gameStatus, 247);

    const termios modes = QuietModes();
    PtyTerminal terminal(c.answer, &modes);
    const termios before = terminal.Modes();
    const auto start = std::chrono::steady_clock::now();
    terminal.Start(kFrontEnd, {}, kUtf8);
    // The menu comes while the game waits for its first line, long before
    // its end; a silent terminal delays it by the probe's timeout only.
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    EXPECT_LT(Milliseconds(start), 1000);
    EXPECT_EQ(terminal.Output(), UpToFirstMenu(expected));
    terminal.Type(input);
    terminal.Type("\x04");  // Ctrl-D
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
    EXPECT_EQ(terminal.Output(), expected);
    ExpectBoardsLineUp(terminal.Output(), c.narrow);
    EXPECT_TRUE(SameModes(terminal.Modes(), before));
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProbeAnswers,
                         testing::Values(AnswerCase{"Narrow", ProbeAnswer::kNarrow, true},
                                         AnswerCase{"Wide", ProbeAnswer::kWide, false},
                                         AnswerCase{"Silent", ProbeAnswer::kSilent, true}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FrontEnd, LinesTypedAheadGoToTheGameNotToTheProbe) {
    const std::string input = "3\nd3\n";
    int gameStatus = 0;
    const std::string expected = Shown(GameUtf8(input, &gameStatus), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    terminal.Type(input);
    ASSERT_TRUE(terminal.TypedAheadArrived(kPatienceMs));
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("座標を入力してください　例：d8\r\n", kPatienceMs));
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
    // Not asked, the terminal counts as narrow.
    EXPECT_EQ(terminal.Output(), expected);
}

TEST(FrontEnd, WholeGameEndsWithZero) {
    const std::string input = FullGameInput();
    ASSERT_GT(input.size(), 100u);
    int gameStatus = 0;
    const std::string expected = kProbe + Shown(GameUtf8(input, &gameStatus), false);
    ASSERT_EQ(gameStatus, 0);

    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs));
    terminal.Type(input);
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), expected);
    ExpectBoardsLineUp(terminal.Output(), false);
}

struct LocaleCase {
    const char* name;
    std::vector<std::string> env;
    std::string hint;  // the line on standard error, or empty
};

std::ostream& operator<<(std::ostream& out, const LocaleCase& c) {
    return out << c.name;
}

class NotUtf8Locales : public testing::TestWithParam<LocaleCase> {};

TEST_P(NotUtf8Locales, GetTheGameUnchangedAfterAWordOnWhatToSet) {
    const LocaleCase& c = GetParam();
    std::vector<std::string> env = c.env;
    if (env.empty()) {
        // The build makes this locale for the test; LOCPATH lets the C
        // library find it.
        env = {"LOCPATH=" SORVELT_TEST_LOCALES, "LC_ALL=ja_JP.SJIS"};
    }
    const std::string input = "3\nd3\n";
    const Launched game = RunPiped(kGame, input);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.Start(kFrontEnd, {}, env);
    ASSERT_TRUE(terminal.WaitFor("\n4 : ", kPatienceMs));
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), game.status);
    const std::string hint = c.hint.empty()
                                 ? ""
                                 : "sorvelt-tty: the locale " + c.hint +
                                       "; to read the game, set a UTF-8 locale such as C.UTF-8 "
                                       "(LC_ALL=C.UTF-8)\r\n";
    EXPECT_EQ(terminal.Output(), hint + Replaced(game.output, "\n", "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NotUtf8Locales,
    testing::Values(LocaleCase{"C", {"LC_ALL=C"}, "uses ANSI_X3.4-1968"},
                    LocaleCase{"None", {"LC_ALL=", "LC_CTYPE=", "LANG="}, "uses ANSI_X3.4-1968"},
                    LocaleCase{"Missing", {"LC_ALL=xx_XX.UTF-8"}, "cannot be set up"},
                    LocaleCase{"ShiftJis", {}, ""}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST(FrontEnd, NotATerminalGetsTheGameByteForByte) {
    for (const std::string& input : {FullGameInput(), std::string("3\nd3\nf5\n"), std::string()}) {
        const Launched game = RunPiped(kGame, input);
        const Launched viaFrontEnd = RunPiped(kFrontEnd, input);
        EXPECT_EQ(viaFrontEnd.output, game.output);
        EXPECT_EQ(viaFrontEnd.status, game.status);
        EXPECT_EQ(viaFrontEnd.errors, "");
    }
}

struct TypedCase {
    const char* name;
    std::string duringProbe;  // typed while the probe waits for a silent terminal
    std::string afterMenu;
    std::string gameInput;  // what the game must have read
};

std::ostream& operator<<(std::ostream& out, const TypedCase& c) {
    return out << c.name;
}

class KeysTypedDuringTheProbe : public testing::TestWithParam<TypedCase> {};

TEST_P(KeysTypedDuringTheProbe, ReachTheGame) {
    const TypedCase& c = GetParam();
    int gameStatus = 0;
    const std::string expected = kProbe + Shown(GameUtf8(c.gameInput, &gameStatus), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kSilent, &modes);
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("\x1b[6n", kPatienceMs));
    terminal.Type(c.duringProbe);
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    terminal.Type(c.afterMenu);
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysTypedDuringTheProbe,
    testing::Values(TypedCase{"LineAndReturn", "3\r", "d3\n\x04", "3\nd3\n"},
                    TypedCase{"KeyWithoutReturn", "3", "\nd3\n\x04", "3\nd3\n"},
                    // Erased with the terminal's erase key and its kill key.
                    TypedCase{"Erased",
                              "4\x7f"
                              "3\r",
                              "d3\n\x04", "3\nd3\n"},
                    TypedCase{"LineKilled",
                              "12\x15"
                              "3\r",
                              "d3\n\x04", "3\nd3\n"},
                    TypedCase{"EndOfInput", "\x04", "", ""}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST(FrontEnd, KeysTypedDuringTheProbeAreEchoedWhereTheTerminalEchoes) {
    PtyTerminal terminal(ProbeAnswer::kSilent, nullptr);
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor("\x1b[6n", kPatienceMs));
    terminal.Type("3\r");
    ASSERT_TRUE(terminal.WaitFor("対戦を開始します", kPatienceMs)) << terminal.Output();
    EXPECT_EQ(terminal.Output().substr(0, kProbe.size() + 3), kProbe + "3\r\n");
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 247);
}

TEST(FrontEnd, AnAnswerAfterTheWaitNeverReachesTheGame) {
    const std::string input = "3\nd3\n";
    int gameStatus = 0;
    const std::string expected = kProbe + Shown(GameUtf8(input, &gameStatus), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kSilent, &modes);
    terminal.Start(kFrontEnd, {}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs));
    // A slow link's answer, after the probe has given up, in two pieces.
    terminal.Type("\x1b[12;");
    terminal.Type("3R");
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

TEST(FrontEnd, ADumbTerminalIsNotAsked) {
    const std::string input = "3\nd3\n";
    int gameStatus = 0;
    const std::string expected = Shown(GameUtf8(input, &gameStatus), true);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    terminal.Start(kFrontEnd, {}, {"LC_ALL=C.UTF-8", "TERM=dumb"});
    ASSERT_TRUE(terminal.WaitFor(UpToFirstMenu(expected), kPatienceMs)) << terminal.Output();
    terminal.Type(input);
    terminal.Type("\x04");
    EXPECT_EQ(terminal.Finish(kPatienceMs), gameStatus);
    EXPECT_EQ(terminal.Output(), expected);
}

TEST(FrontEnd, TheGamesErrorsAreConvertedToo) {
    Launch launch;
    launch.program = kGame;
    launch.from = InputFrom::kPath;
    launch.inputPath = "/";  // a read error
    launch.underValgrind = false;
    const Launched game = LaunchProgram(launch);
    ASSERT_EQ(game.status, 245);
    ASSERT_NE(game.errors, "");
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.InputFrom("/");
    terminal.Start(kFrontEnd, {}, kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), game.status);
    EXPECT_EQ(terminal.Output(), kProbe + Shown(Cp932ToUtf8(game.output), true) +
                                     Shown(Cp932ToUtf8(game.errors), false));
}

// `sorvelt-tty >file` on a UTF-8 terminal: the file gets the game's bytes,
// the terminal its lines on standard error converted.
TEST(FrontEnd, TheGamesErrorsAreConvertedWhenTheOutputIsAFile) {
    Launch launch;
    launch.program = kGame;
    launch.from = InputFrom::kPath;
    launch.inputPath = "/";  // a read error
    launch.underValgrind = false;
    const Launched game = LaunchProgram(launch);
    ASSERT_EQ(game.status, 245);
    ASSERT_NE(game.errors, "");
    const std::string file = testing::TempDir() + "front_end_output";
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    terminal.InputFrom("/");
    terminal.OutputTo(file);
    terminal.Start(kFrontEnd, {}, kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), game.status);
    EXPECT_EQ(terminal.Output(), Shown(Cp932ToUtf8(game.errors), false));
    std::ifstream written(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, game.output);
    std::remove(file.c_str());
}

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

// A folder with a copy of the front end, which looks for the game beside
// itself; the test decides what stands there as the game.
class Folder {
  public:
    Folder() {
        char pattern[] = "/tmp/sorvelt-tty-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            path_ = pattern;
            fs::copy_file(kFrontEnd, path_ / "sorvelt-tty");
        }
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string FrontEnd() const { return path_ / "sorvelt-tty"; }
    std::string Game() const { return path_ / "sorvelt"; }
    void AddGame(const std::string& program) const { fs::copy_file(program, Game()); }
    void AddNotAProgram(mode_t mode) const {
        std::ofstream(Game()) << "not a program\n";
        chmod(Game().c_str(), mode);
    }

  private:
    fs::path path_;
};

TEST(FrontEnd, AOneByteWriterComesOutInWholeCharacters) {
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
    // A, then ● split after its lead byte, B, then ○ a byte at a time.
    terminal.Start(folder.FrontEnd(),
                   {"4181", "wait", "9c42", "wait", "81", "wait", "9b", "exit:0"}, kUtf8);
    ASSERT_TRUE(terminal.WaitFor(kProbe + "A", kPatienceMs));
    terminal.Type("\n");
    ASSERT_TRUE(terminal.WaitFor("B", kPatienceMs));
    EXPECT_EQ(terminal.Output(), kProbe + "A● B");
    terminal.Type("\n\n");
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), kProbe + "A● B○ ");
}

TEST(FrontEnd, InvalidBytesShowAsReplacementCharacters) {
    Folder folder;
    folder.AddGame(SORVELT_FAKE_GAME);
    const termios modes = QuietModes();
    PtyTerminal terminal(ProbeAnswer::kWide, &modes);
    // A lead byte before a space, an unassigned pair, a byte that is never
    // a character, and a lead byte cut off by the end.
    terminal.Start(folder.FrontEnd(), {"812041854041804181"}, kUtf8);
    EXPECT_EQ(terminal.Finish(kPatienceMs), 0);
    EXPECT_EQ(terminal.Output(), kProbe + kFffd + " A" + kFffd + "A" + kFffd + "A" + kFffd);
}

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
