/*
 * Turns the match tool's command line into a MatchOptions and supplies the usage text. A single
 * cursor moves from left to right: first over an optional --threads, then an optional --save, then
 * three to five positional arguments. The order is therefore fixed, and an option met later is
 * taken for a player's name or a number. Numbers are range-checked as 64-bit values and narrowed
 * only afterwards.
 */
#include "tools/match/match_options.h"

#include <cstdint>
#include <cstring>

#include "ai/search/thread_pool.h"
#include "tools/common/option_numbers.h"

namespace {

// A game has 60 moves; from 60 random plies on no player would move at all.
constexpr int64_t kMostRandomPlies = 59;
// The bound also keeps the count within an int, to which it is narrowed.
constexpr int64_t kMostGames = 1000000;

}  // namespace

const char* MatchUsage() {
    return "usage: match [--threads N] [--save EMPTIES FILE] PLAYER PLAYER GAMES [SEED]\n"
           "             [RANDOM_PLIES]\n"
           "  PLAYER is search, random, twoply, greedy (the most discs turned),\n"
           "  lv1 to lv6 (the catalogue's levels), classic (the search player\n"
           "  with the hand-set evaluation), depthD or classicD (the search\n"
           "  player D plies deep without a clock, learnt or hand-set\n"
           "  evaluation), depthD/P (P % of its moves unsearched),\n"
           "  depthD-TERM or depthD+TERM (the hand-set one without\n"
           "  one term, or with it weighing double: mobility, frontier,\n"
           "  corner, xsquare, csquare, stable, parity).\n"
           "  The first takes black in the odd games and white in the even ones.\n"
           "  GAMES is 1 to 1000000, SEED 0 to 4294967295 (1 if left out).\n"
           "  RANDOM_PLIES (0 to 59) opening moves are random, the same for each\n"
           "  pair of games. --save appends to FILE each position reached with\n"
           "  EMPTIES (1 to 60) empty squares. --threads N (1 to 64): the search\n"
           "  players search on N threads each (default: one a core).\n";
}

ToolRequest ParseMatchOptions(int argc, char** argv, MatchOptions* options, std::string* error) {
    int at = 1;
    // This scan comes before any parsing, so --help wins wherever it stands, even behind an
    // argument that would be refused.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            return ToolRequest::kHelp;
        }
    }
    if (at < argc && std::strcmp(argv[at], "--threads") == 0) {
        int64_t threads = 0;
        if (at + 1 >= argc || !ParseWholeNumber(argv[at + 1], 1, kMaxThreads, &threads)) {
            *error = "--threads takes a whole number from 1 to " + std::to_string(kMaxThreads);
            return ToolRequest::kRefused;
        }
        options->threads = static_cast<int>(threads);
        at += 2;
    }
    if (at < argc && std::strcmp(argv[at], "--save") == 0) {
        int64_t empties = 0;
        // Both the number and the file must be present before either is read; the test on argc
        // comes first for that reason.
        if (at + 2 >= argc || !ParseWholeNumber(argv[at + 1], 1, 60, &empties)) {
            *error = "--save takes a number of empty squares (1 to 60) and a file";
            return ToolRequest::kRefused;
        }
        options->saveEmpties = static_cast<int>(empties);
        options->savePath = argv[at + 2];
        at += 3;
    }
    // What is left must be PLAYER PLAYER GAMES and up to two more. For "match --threads 4 search
    // greedy 10", argc is 6 and the cursor stands at 3, which leaves 3: seed and random plies keep
    // their defaults.
    const int left = argc - at;
    if (left < 3 || left > 5) {
        *error = "two players and a number of games";
        return ToolRequest::kRefused;
    }
    // The names, like the save path, point into argv and are not copied, so argv must outlive the
    // options.
    options->first = argv[at];
    options->second = argv[at + 1];
    int64_t games = 0;
    int64_t seed = 1;
    int64_t plies = 0;
    if (!ParseWholeNumber(argv[at + 2], 1, kMostGames, &games)) {
        *error = std::string("GAMES is a whole number from 1 to 1000000, not ") + argv[at + 2];
        return ToolRequest::kRefused;
    }
    if (left > 3 && !ParseWholeNumber(argv[at + 3], 0, UINT32_MAX, &seed)) {
        *error = std::string("SEED is a whole number from 0 to 4294967295, not ") + argv[at + 3];
        return ToolRequest::kRefused;
    }
    if (left > 4 && !ParseWholeNumber(argv[at + 4], 0, kMostRandomPlies, &plies)) {
        *error = std::string("RANDOM_PLIES is a whole number from 0 to 59, not ") + argv[at + 4];
        return ToolRequest::kRefused;
    }
    // Reached only when every number has passed. A refusal further up can leave the threads, the
    // save options and the names already set.
    options->games = static_cast<int>(games);
    options->seed = static_cast<uint32_t>(seed);
    options->randomPlies = static_cast<int>(plies);
    return ToolRequest::kRun;
}
