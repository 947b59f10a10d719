// sorvelt-tty: the game on a UTF-8 terminal. Runs the game it finds (FindGame),
// converting its code page 932 output as it arrives, padding ● and ○ where
// the terminal draws them narrow and showing the disc just placed in reverse
// video, and with --record keeps the game's transcript in a file; the exit
// status is the game's.
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tty/complaint.h"
#include "tty/cp932_decoder.h"
#include "tty/exit_codes.h"
#include "tty/front_end_options.h"
#include "tty/game_child.h"
#include "tty/game_program.h"
#include "tty/game_recorder.h"
#include "tty/move_mark.h"
#include "tty/transcript_file.h"
#include "tty/width_probe.h"

namespace {

constexpr int kProbeTimeoutMs = 300;

// The character sets in which the game's own bytes are readable, as the C
// library names them.
bool IsShiftJis(const char* codeset) {
    for (const char* name : {"SHIFT_JIS", "SJIS", "CP932", "WINDOWS-31J"}) {
        if (strcasecmp(codeset, name) == 0) {
            return true;
        }
    }
    return false;
}

// Whether the terminal gets the output converted; when neither UTF-8 nor
// Shift_JIS would show it, says in one line what to set.
bool WantsConversion() {
    if (isatty(STDOUT_FILENO) == 0) {
        return false;
    }
    const bool localeSet = std::setlocale(LC_CTYPE, "") != nullptr;
    const char* codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") == 0) {
        return true;
    }
    if (localeSet && IsShiftJis(codeset)) {
        return false;
    }
    std::fprintf(stderr,
                 "sorvelt-tty: the locale %s; to read the game, set a UTF-8 locale such as "
                 "C.UTF-8 (LC_ALL=C.UTF-8)\n",
                 localeSet ? (std::string("uses ") + codeset).c_str() : "cannot be set up");
    return false;
}

// With the output to a file or a pipe, a UTF-8 terminal on standard error
// still gets the game's lines there converted.
bool WantsErrorsConverted() {
    if (isatty(STDOUT_FILENO) != 0 || isatty(STDERR_FILENO) == 0 ||
        std::setlocale(LC_CTYPE, "") == nullptr) {
        return false;
    }
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

int CannotConvert() {
    std::fprintf(stderr, "sorvelt-tty: the C library cannot convert code page 932: %s\n",
                 std::strerror(errno));
    return kFrontEndFailed;
}

// The game's output unchanged, read on its way for the transcript when there
// is one; its standard error converted when errorsConverted.
int RunGameUnchanged(const char* game, char* const argv[], bool errorsConverted,
                     GameRecorder* record) {
    Cp932Decoder errorsDecoder;
    if (!errorsDecoder.IsOpen()) {
        return CannotConvert();
    }
    Conversion conversion;
    conversion.errors = errorsConverted ? &errorsDecoder : nullptr;
    conversion.record = record;
    return RunGameConverted(game, argv, conversion, nullptr);
}

// A terminal that says it cannot answer is not asked, nor given escapes.
bool CanAnswer() {
    const char* term = std::getenv("TERM");
    return term == nullptr || std::strcmp(term, "dumb") != 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN), std::signal(SIGXFSZ, SIG_IGN);  // failed writes, reported
    EndOnAllocationFailure();
    FrontEndOptions options;
    std::string problem;
    if (!ReadFrontEndOptions(argc, argv, &options, &problem)) {
        std::fprintf(stderr, "sorvelt-tty: %s\n%s\n", problem.c_str(), kUsage);
        return kUsageError;
    }
    std::string game = FindGame(argc > 0 ? argv[0] : nullptr);
    if (game.empty()) {
        std::fprintf(stderr, "sorvelt-tty: cannot find the folder of this program\n");
        return kFrontEndFailed;
    }
    // The game gets the arguments that are not the front end's.
    std::vector<char*> gameArgv = {&game[0]};
    gameArgv.insert(gameArgv.end(), options.forGame.begin(), options.forGame.end());
    gameArgv.push_back(nullptr);

    const bool recording = !options.record.empty();
    const bool converting = WantsConversion();
    const bool errorsConverted = !converting && WantsErrorsConverted();
    if (!converting && !recording && !errorsConverted) {
        return ExecGame(game.c_str(), gameArgv.data());
    }
    // Found out before the file is made and the probe touches the terminal.
    if (const int failed = CheckGameRunnable(game.c_str()); failed != 0) {
        return failed;
    }
    TranscriptFile transcript;
    std::optional<GameRecorder> recorder;
    if (recording) {
        if (const int err = transcript.Create(options.record); err != 0) {
            Complain("cannot create the transcript", options.record.c_str(), err);
            return kCannotRecord;
        }
        recorder.emplace(&transcript);
        if (!recorder->IsOpen()) {
            return CannotConvert();
        }
    }
    GameRecorder* record = recorder ? &*recorder : nullptr;
    if (!converting) {
        return RunGameUnchanged(game.c_str(), gameArgv.data(), errorsConverted, record);
    }
    Cp932Decoder decoder;
    Cp932Decoder errorsDecoder;
    if (!decoder.IsOpen() || !errorsDecoder.IsOpen()) {
        return CannotConvert();
    }
    ReportFilter filter;
    Keyboard keyboard;
    keyboard.filter = &filter;
    ProbeResult probe;
    const bool canAnswer = CanAnswer();
    if (canAnswer) {
        probe = ProbeAmbiguousWidth(kProbeTimeoutMs, &filter, &keyboard.typed);
    }
    keyboard.open = probe.inputOpen;
    Conversion conversion;
    conversion.output = &decoder;
    conversion.errors = isatty(STDERR_FILENO) != 0 ? &errorsDecoder : nullptr;
    conversion.width = probe.width;
    conversion.record = record;
    // A dumb terminal may show the escapes instead of obeying them.
    MoveMark moveMark;
    if (options.mark && canAnswer) {
        conversion.mark = &moveMark;
    }
    // The keys pass through the front end when they come from the terminal,
    // so that what the terminal answers late never reaches the game.
    const bool fromTerminal = isatty(STDIN_FILENO) != 0;
    return RunGameConverted(game.c_str(), gameArgv.data(), conversion,
                            fromTerminal ? &keyboard : nullptr);
}
