// sorvelt-tty: the game on a UTF-8 terminal. Runs the game found beside it,
// converting its code page 932 output as it arrives and padding ● and ○
// where the terminal draws them narrow; the exit status is the game's.
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tty/cp932_decoder.h"
#include "tty/exit_codes.h"
#include "tty/game_child.h"
#include "tty/game_program.h"
#include "tty/width_probe.h"

namespace {

constexpr int kProbeTimeoutMs = 300;

bool WantsConversion() {
    if (isatty(STDOUT_FILENO) == 0) {
        return false;
    }
    std::setlocale(LC_CTYPE, "");
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game = GameBesideSelf(argc > 0 ? argv[0] : nullptr);
    if (game.empty()) {
        std::fprintf(stderr, "sorvelt-tty: cannot find the folder of this program\n");
        return kFrontEndFailed;
    }
    std::vector<char*> gameArgv = {&game[0]};
    for (int i = 1; i < argc; ++i) {
        gameArgv.push_back(argv[i]);
    }
    gameArgv.push_back(nullptr);

    if (!WantsConversion()) {
        return ExecGame(game.c_str(), gameArgv.data());
    }
    // Found out before the probe touches the terminal.
    if (const int failed = CheckGameRunnable(game.c_str()); failed != 0) {
        return failed;
    }
    Cp932Decoder decoder;
    if (!decoder.IsOpen()) {
        std::fprintf(stderr, "sorvelt-tty: the C library cannot convert code page 932: %s\n",
                     std::strerror(errno));
        return kFrontEndFailed;
    }
    const AmbiguousWidth width = ProbeAmbiguousWidth(kProbeTimeoutMs);
    return RunGameConverted(game.c_str(), gameArgv.data(), &decoder, width);
}
