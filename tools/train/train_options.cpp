/*
 * Reads the training run's options as pairs of name and value into a TrainOptions, then settles
 * the fields that depend on one another. That second step waits until the pairs are all read,
 * since they may come in any order, and it works on defaults and given values alike.
 */
#include "tools/train/train_options.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "tools/common/option_pairs.h"

ToolRequest ParseTrainOptions(int argc, char** argv, TrainOptions* o, std::string* error) {
    constexpr int64_t kAny = std::numeric_limits<int64_t>::max();
    // A pass of its own, so that --help wins wherever it stands, even after an unknown option, and
    // leaves *o untouched.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            return ToolRequest::kHelp;
        }
    }
    OptionPairs pairs(argc, argv);
    while (pairs.Next()) {
        // The chain stops at the first call that takes the pair; the refusal is reached only when
        // they all return false. Some limits serve the chunk code: --games ends at 1073741823, so
        // that games + chunkGames - 1 still fits an int, and the empties limits keep the numbers
        // in a chunk's key apart (--exact at most 30, the rest games 1000 and up, a test set from
        // 20 to 24 as 2024).
        if (!pairs.Number("--seed", 0, kAny, &o->seed) &&
            !pairs.Number("--games", 1, (1L << 30) - 1, &o->games) &&
            !pairs.Number("--exact", 0, 30, &o->exactEmpties) &&
            !pairs.Number("--exact-games", 0, std::numeric_limits<int>::max(), &o->exactGames) &&
            !pairs.Number("--rest-exact", 0, 30, &o->restEmpties) &&
            !pairs.Number("--play-depth", 1, 10, &o->playDepth) &&
            !pairs.Number("--threads", 1, 64, &o->threads) &&
            !pairs.Number("--epochs", 1, std::numeric_limits<int>::max(), &o->fit.epochs) &&
            !pairs.Number("--chunk-games", 1, 100000, &o->chunkGames) &&
            !pairs.Number("--test-games", 0, 100000, &o->testGames) &&
            !pairs.Number("--test-from", 0, 60, &o->testFrom) &&
            !pairs.Number("--test-to", 0, 60, &o->testTo) &&
            !pairs.Number("--stop-after", 0, std::numeric_limits<int>::max(), &o->stopAfter) &&
            !pairs.Text("--chunks", &o->chunks) && !pairs.Text("--out", &o->out)) {
            *error = pairs.Refusal();
            return ToolRequest::kRefused;
        }
    }
    // 0, the default, means all games. The split falls on whole chunks: with 2000 games, chunks of
    // 500 and --exact-games 600, the chunks starting at games 0 and 500 are solved from
    // exactEmpties, those at 1000 and 1500 from restEmpties.
    if (o->exactGames == 0 || o->exactGames > o->games) {
        o->exactGames = o->games;
    }
    // Keeps the rest games from being solved from more empty squares than the first ones: --exact
    // 10 alone brings the default of 14 down to 10.
    o->restEmpties = std::min(o->restEmpties, o->exactEmpties);
    // Equal ends are fine and test a single count. The defaults count too: --test-from 30 alone is
    // refused against the default --test-to of 24.
    if (o->testFrom > o->testTo) {
        *error = "--test-from is above --test-to";
        return ToolRequest::kRefused;
    }
    return ToolRequest::kRun;
}

const char* TrainUsage() {
    return "usage: train_patterns [--seed N] [--games N] [--exact EMPTIES] [--play-depth D]\n"
           "  [--exact-games N] [--rest-exact EMPTIES] [--threads N] [--epochs N] [--chunks "
           "FOLDER] [--chunk-games N]\n"
           "  [--test-games N] [--test-from EMPTIES] [--test-to EMPTIES] [--stop-after N]\n"
           "  [--out FILE]\n"
           "  Plays GAMES games of the search player against itself (D plies, the\n"
           "  built-in weights), labels their positions (exactly from EMPTIES empty\n"
           "  squares down, above by searches with the stages already fitted), fits\n"
           "  each stage on nine games of ten and reports its error on the tenth.\n"
           "  With --exact-games, only the first N games are solved from EMPTIES;\n"
           "  the others from --rest-exact, their positions in between left out.\n"
           "  The played and solved positions go to FOLDER, one file a block of\n"
           "  games; a run stopped midway (or after N new files, by --stop-after)\n"
           "  takes up the files it finds when started again. The test set: games\n"
           "  of their own, solved exactly from --test-from to --test-to empty\n"
           "  squares, on which the built-in and the new weights are compared.\n"
           "  FILE receives the weights packed, as ai/search/pattern_weights.bin\n"
           "  holds them. Exits with 1 when a fitted stage does not do better\n"
           "  than 0, with 2 for wrong arguments or a FILE or FOLDER that cannot\n"
           "  be opened, 3 when stopped by --stop-after, 4 when the output cannot\n"
           "  be written.\n";
}
