// The referee's games of sorvelt-gtp against another engine program, colours
// alternating, each from its own random opening; prints every game and the
// table of results. Exits with 1 at the first protocol fault, illegal move
// or disagreement on the score.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/gtp/gtp_referee.h"
#include "tests/gtp/process_channel.h"

namespace {

constexpr const char* kUsage =
    "usage: gtp_match [--clock SECONDS] [--player NUMBER] [--from GAME] [--paired]\n"
    "                 [--sorvelt-opponent] GAMES SEED PROGRAM [ARG...]\n"
    "  --from: the first game's number (1 if left out), so that a match can be\n"
    "  played in parts; --paired: each opening twice, with both colours;\n"
    "  --sorvelt-opponent: the opponent is another sorvelt-gtp, held to the\n"
    "  same checks (its board, its passes, its score, its clock).\n";

// Sums over all games of this run. Index 0 is sorvelt and 1 the opponent, whatever colours they
// had, unlike the arrays in RefereeResult, which go by colour.
struct Totals {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    long margin = 0;        // sorvelt's discs minus the opponent's, summed
    int moves[2] = {0, 0};  // sorvelt, the opponent
    double seconds[2] = {0, 0};
    double longest[2] = {0, 0};
};

}  // namespace

int main(int argc, char** argv) {
    int clock = 0;
    int player = 0;
    int from = 1;
    bool paired = false;
    bool sorveltOpponent = false;
    int next = 1;
    // Stops at the first argument without leading dashes, so options meant for the opponent, which
    // follow PROGRAM, are not read here.
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        // An option that takes a value but stands last matches no branch and ends in the usage
        // text.
        const bool valued = next + 1 < argc;
        if (std::strcmp(argv[next], "--paired") == 0) {
            paired = true;
        } else if (std::strcmp(argv[next], "--sorvelt-opponent") == 0) {
            sorveltOpponent = true;
        } else if (valued && std::strcmp(argv[next], "--clock") == 0) {
            // Steps over the value as well, so the loop does not take it for the next argument.
            clock = std::atoi(argv[++next]);
        } else if (valued && std::strcmp(argv[next], "--player") == 0) {
            player = std::atoi(argv[++next]);
        } else if (valued && std::strcmp(argv[next], "--from") == 0) {
            from = std::atoi(argv[++next]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (from < 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // GAMES, SEED and PROGRAM must remain; whatever follows them goes to the opponent as its
    // arguments.
    if (argc - next < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int games = std::atoi(argv[next]);
    const uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[next + 1], nullptr, 10));
    const std::vector<std::string> opponent(argv + next + 2, argv + argc);
    Totals totals;
    // Counts from 0 while the output counts from 1: --from 11 with 10 games runs 10 to 19 and
    // prints 11 to 20. Colour, opening and seed depend on this number alone, so a match played in
    // parts has the same setups as one played whole.
    for (int game = from - 1; game < from - 1 + games; ++game) {
        // Both programs are started anew for each game, so nothing carries over from the one
        // before.
        ProcessChannel sorvelt({SORVELT_GTP});
        ProcessChannel other(opponent);
        if (!sorvelt.started() || !other.started()) {
            std::fprintf(stderr, "the programs could not be started\n");
            return 1;
        }
        const bool sorveltBlack = game % 2 == 0;
        RefereeGame setup;
        // 2 to 10 plies, each length with both colours, every game its own.
        setup.openingPlies = 2 + 2 * (game / 2 % 5);
        // Paired, games 0 and 1 share one seed and one length, hence the same opening with the
        // colours exchanged. The lengths run 2, 2, 4, 4 up to 10, 10 and then start again at 2.
        setup.seed = seed + static_cast<uint32_t>(paired ? game / 2 : game);
        setup.clockSeconds = clock;
        setup.player = player;
        const RefereeSeat us{&sorvelt, true};
        const RefereeSeat them{&other, sorveltOpponent};
        const RefereeResult r =
            sorveltBlack ? RefereeOneGame(us, them, setup) : RefereeOneGame(them, us, setup);
        // The answers to quit are not looked at, but sorvelt's exit status is: a nonzero one ends
        // the match even after a faultless game.
        std::string quit;
        sorvelt.Exchange("quit", &quit);
        other.Exchange("quit", &quit);
        const int status = sorvelt.Finish();
        other.Finish();
        if (!r.fault.empty() || status != 0) {
            std::printf("game %d: %s (sorvelt-gtp's status %d)\n", game + 1, r.fault.c_str(),
                        status);
            return 1;
        }
        // Turns results by colour into results by program. With sorvelt white, ours is 1, so side
        // 0 reads seat 1 and side 1 reads seat 0; a score of 24 to 40 then gives a margin of +16.
        const int ours = sorveltBlack ? 0 : 1;
        const int margin = sorveltBlack ? r.black - r.white : r.white - r.black;
        // Each comparison adds 1 or 0, and exactly one of the three holds.
        totals.wins += margin > 0;
        totals.draws += margin == 0;
        totals.losses += margin < 0;
        totals.margin += margin;
        for (int side = 0; side < 2; ++side) {
            const int seat = side == 0 ? ours : 1 - ours;
            totals.moves[side] += r.moves[seat];
            totals.seconds[side] += r.seconds[seat];
            if (r.longest[seat] > totals.longest[side]) {
                totals.longest[side] = r.longest[seat];
            }
        }
        std::printf("game %2d: sorvelt-gtp %s, opening %d plies, %2d-%2d, margin %+d\n", game + 1,
                    sorveltBlack ? "black" : "white", setup.openingPlies, r.black, r.white, margin);
        // Shows each game as it ends even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    const auto perMove = [&](int side) {
        return totals.moves[side] > 0 ? totals.seconds[side] / totals.moves[side] : 0.0;
    };
    std::printf(
        "| games | wins | draws | losses | mean margin | s/move sorvelt-gtp (longest) | "
        "s/move opponent (longest) |\n");
    // The cast keeps the mean from being cut to a whole number, and the test for games avoids
    // dividing by zero when none were asked for.
    std::printf("| %d | %d | %d | %d | %+.2f | %.5f (%.3f) | %.5f (%.3f) |\n", games, totals.wins,
                totals.draws, totals.losses, games > 0 ? double(totals.margin) / games : 0.0,
                perMove(0), totals.longest[0], perMove(1), totals.longest[1]);
    return 0;
}
