#include "tools/train/train_options.h"

#include <algorithm>
#include <limits>

#include "tools/common/option_pairs.h"

bool ParseTrainOptions(int argc, char** argv, TrainOptions* o) {
    constexpr long kAny = std::numeric_limits<long>::max();
    OptionPairs pairs(argc, argv);
    while (pairs.Next()) {
        if (!pairs.LeadingNumber("--seed", -kAny - 1, kAny, &o->seed) &&
            !pairs.LeadingNumber("--games", 1, (1L << 30) - 1, &o->games) &&
            !pairs.LeadingNumber("--exact", 0, 30, &o->exactEmpties) &&
            !pairs.LeadingNumber("--exact-games", 0, kAny, &o->exactGames) &&
            !pairs.LeadingNumber("--rest-exact", 0, 30, &o->restEmpties) &&
            !pairs.LeadingNumber("--play-depth", 1, 10, &o->playDepth) &&
            !pairs.LeadingNumber("--threads", 1, 64, &o->threads) &&
            !pairs.LeadingNumber("--epochs", 1, kAny, &o->fit.epochs) &&
            !pairs.LeadingNumber("--chunk-games", 1, 100000, &o->chunkGames) &&
            !pairs.LeadingNumber("--test-games", 0, 100000, &o->testGames) &&
            !pairs.LeadingNumber("--test-from", 0, 60, &o->testFrom) &&
            !pairs.LeadingNumber("--test-to", 0, 60, &o->testTo) &&
            !pairs.LeadingNumber("--stop-after", 0, kAny, &o->stopAfter) &&
            !pairs.Text("--chunks", &o->chunks) && !pairs.Text("--out", &o->out)) {
            return false;
        }
    }
    if (!pairs.Complete()) {
        return false;
    }
    if (o->exactGames == 0 || o->exactGames > o->games) {
        o->exactGames = o->games;
    }
    o->restEmpties = std::min(o->restEmpties, o->exactEmpties);
    return o->testFrom <= o->testTo;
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
           "  than 0, with 3 when stopped by --stop-after.\n";
}
