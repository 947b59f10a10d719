// Whole games of an NBoard engine (sorvelt-nboard) against a GTP engine
// (gtp-rhino), colours alternating, each from its own random opening; prints
// every game and the table of results. Exits with 1 at the first protocol
// fault, illegal move, answer out of time or unclean exit.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/gtp/process_channel.h"
#include "tests/nboard_match/nboard_referee.h"
#include "tests/support/line_process.h"

namespace {

// The defaults told here are set again in main, so the two must be changed together. The upper
// limits, 60 plies, 3600 s and 36000 s, stand in main alone.
constexpr const char* kUsage =
    "usage: nboard_match [--depth PLIES] [--guard SECONDS] [--clock SECONDS] GAMES SEED\n"
    "                    NBOARD_PROGRAM GTP_PROGRAM [ARG...]\n"
    "  --depth: the NBoard engine's `set depth` (4 if left out);\n"
    "  --guard: the longest either engine may take over one answer (60 s);\n"
    "  --clock: the NBoard engine's time for a whole game (TI; none if left\n"
    "  out): past it, the game is a fault.\n";

// The arrays are indexed by seat as the referee's are: 0 is the NBoard engine and 1 the GTP
// engine.
struct Totals {
    int wins = 0;  // of the NBoard engine
    int draws = 0;
    int losses = 0;
    long margin = 0;        // its discs minus the opponent's, summed
    int moves[2] = {0, 0};  // the NBoard engine, the GTP engine
    int passes[2] = {0, 0};
    double seconds[2] = {0, 0};
    double longest[2] = {0, 0};
    int hintLines = 0;
};

// The number must take up the whole text: "4x" stops at the x and is refused, and so is "". *value
// is written even then, so callers must not use it after a false.
bool Whole(const char* text, long low, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && *value >= low;
}

}  // namespace

int main(int argc, char** argv) {
    long depth = 4;
    long guard = 60;
    long clock = 0;
    int next = 1;
    // Options come in pairs, and reading ends at the first argument without "--". What follows the
    // GTP program is therefore left to it, even when it starts with "--".
    for (; next + 1 < argc && std::strncmp(argv[next], "--", 2) == 0; next += 2) {
        const bool known = (std::strcmp(argv[next], "--depth") == 0 &&
                            Whole(argv[next + 1], 1, &depth) && depth <= 60) ||
                           (std::strcmp(argv[next], "--guard") == 0 &&
                            Whole(argv[next + 1], 1, &guard) && guard <= 3600) ||
                           (std::strcmp(argv[next], "--clock") == 0 &&
                            Whole(argv[next + 1], 1, &clock) && clock <= 36000);
        if (!known) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    long games = 0;
    long seed = 0;
    // The count is tested first, so the arguments read after it exist. 0 games is allowed and
    // prints a table of zeros.
    if (argc - next < 4 || !Whole(argv[next], 0, &games) || !Whole(argv[next + 1], 0, &seed)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::vector<std::string> nboardCommand{argv[next + 2]};
    const std::vector<std::string> gtpCommand(argv + next + 3, argv + argc);
    Totals totals;
    // Both programs are started afresh for every game, so nothing learned or left over in one
    // reaches the next.
    for (int game = 0; game < games; ++game) {
        LineProcess nboard(nboardCommand);
        ProcessChannel gtp(gtpCommand, static_cast<int>(guard));
        if (!nboard.started() || !gtp.started()) {
            std::fprintf(stderr, "nboard_match: the programs could not be started\n");
            return 1;
        }
        // Games 0 and 1 open with 2 plies, 2 and 3 with 4, up to 10 for games 8 and 9; game 10
        // starts again at 2.
        NboardGame setup;
        // 2 to 10 plies, each length with both colours, every game its own.
        setup.openingPlies = 2 + 2 * (game / 2 % 5);
        setup.seed = static_cast<uint32_t>(seed) + static_cast<uint32_t>(game);
        setup.nboardBlack = game % 2 == 0;
        setup.depth = static_cast<int>(depth);
        setup.guardSeconds = static_cast<int>(guard);
        setup.clockSeconds = static_cast<int>(clock);
        const NboardResult r = PlayNboardGame(&nboard, &gtp, setup);
        // Both engines are shut down before the result is judged, so a faulty game too ends its
        // programs. The reply to quit is not looked at.
        std::string quit;
        gtp.Exchange("quit", &quit);
        gtp.Finish();
        // The end of its input ends the NBoard engine.
        const int status = nboard.Finish(static_cast<int>(guard));
        // A game played without fault still fails the match when the NBoard engine then exits with
        // a status other than 0. The run ends here, without the table.
        if (!r.fault.empty() || status != 0) {
            std::printf("game %d: %s (the NBoard engine's status %d)\n", game + 1,
                        r.fault.empty() ? "the game was played" : r.fault.c_str(), status);
            return 1;
        }
        // Seen from the NBoard engine: as white in a game of 30 black and 34 white discs it has
        // +4. Exactly one of the three comparisons below is then true and adds 1.
        const int margin = setup.nboardBlack ? r.black - r.white : r.white - r.black;
        totals.wins += margin > 0;
        totals.draws += margin == 0;
        totals.losses += margin < 0;
        totals.margin += margin;
        totals.hintLines += r.hintLines;
        for (int side = 0; side < 2; ++side) {
            totals.moves[side] += r.moves[side];
            totals.passes[side] += r.passes[side];
            totals.seconds[side] += r.seconds[side];
            if (r.longest[side] > totals.longest[side]) {
                totals.longest[side] = r.longest[side];
            }
        }
        std::printf(
            "game %2d: sorvelt-nboard %s, opening %d plies, %2d-%2d, margin %+d, its time %.1f s\n",
            game + 1, setup.nboardBlack ? "black" : "white", setup.openingPlies, r.black, r.white,
            margin, r.clockUsed);
        // Shows each game as it ends, also when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    // Passes are among the moves and opening plies are not. The test keeps a match without moves
    // from dividing by zero.
    const auto perMove = [&](int side) {
        return totals.moves[side] > 0 ? totals.seconds[side] / totals.moves[side] : 0.0;
    };
    std::printf(
        "| games | wins | draws | losses | mean margin | s/move sorvelt-nboard (longest) | "
        "s/move opponent (longest) | passes | hint lines |\n");
    std::printf("| %ld | %d | %d | %d | %+.2f | %.5f (%.3f) | %.5f (%.3f) | %d, %d | %d |\n", games,
                totals.wins, totals.draws, totals.losses,
                games > 0 ? double(totals.margin) / games : 0.0, perMove(0), totals.longest[0],
                perMove(1), totals.longest[1], totals.passes[0], totals.passes[1],
                totals.hintLines);
    return 0;
}
