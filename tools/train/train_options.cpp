/*
 * Reads the command line as pairs of name and value, straight into the caller's TrainOptions, so
 * options not given keep their defaults and a refused line may leave some fields already changed.
 * Rules that tie two fields together wait until the loop is over, so the different options may
 * come in any order. After a false return main prints TrainUsage and exits with 2.
 */
#include "tools/train/train_options.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

bool ParseTrainOptions(int argc, char** argv, TrainOptions* o) {
    // Each pass uses two arguments, the second taken by the ++i in the body; index 0 is the
    // program's name.
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) {
            return false;
        }
        const char* name = argv[i];
        const char* value = argv[++i];
        // Converted before the name is looked at; --chunks and --out take the text and ignore the
        // number.
        const long n = std::strtol(value, nullptr, 10);
        if (std::strcmp(name, "--seed") == 0) {
            o->seed = static_cast<uint64_t>(n);
        } else if (std::strcmp(name, "--games") == 0 && n > 0 && n < (1L << 30)) {
            // The range is part of the branch condition, so --games 0 matches no branch and ends
            // in the final else. The upper bound also leaves room in an int for the games +
            // chunkGames - 1 of GatherChunks.
            o->games = static_cast<int>(n);
        } else if (std::strcmp(name, "--exact") == 0 && n >= 0 && n <= 30) {
            o->exactEmpties = static_cast<int>(n);
        } else if (std::strcmp(name, "--exact-games") == 0 && n >= 0) {
            o->exactGames = static_cast<int>(n);
        } else if (std::strcmp(name, "--rest-exact") == 0 && n >= 0 && n <= 30) {
            o->restEmpties = static_cast<int>(n);
        } else if (std::strcmp(name, "--play-depth") == 0 && n >= 1 && n <= 10) {
            o->playDepth = static_cast<int>(n);
        } else if (std::strcmp(name, "--threads") == 0 && n >= 1 && n <= 64) {
            o->threads = static_cast<int>(n);
        } else if (std::strcmp(name, "--epochs") == 0 && n >= 1) {
            o->fit.epochs = static_cast<int>(n);
        } else if (std::strcmp(name, "--chunk-games") == 0 && n >= 1 && n <= 100000) {
            o->chunkGames = static_cast<int>(n);
        } else if (std::strcmp(name, "--test-games") == 0 && n >= 0 && n <= 100000) {
            o->testGames = static_cast<int>(n);
        } else if (std::strcmp(name, "--test-from") == 0 && n >= 0 && n <= 60) {
            o->testFrom = static_cast<int>(n);
        } else if (std::strcmp(name, "--test-to") == 0 && n >= 0 && n <= 60) {
            o->testTo = static_cast<int>(n);
        } else if (std::strcmp(name, "--stop-after") == 0 && n >= 0) {
            // Zero sets no limit: GatherChunks tests for a positive value first.
            o->stopAfter = static_cast<int>(n);
        } else if (std::strcmp(name, "--chunks") == 0) {
            o->chunks = value;
        } else if (std::strcmp(name, "--out") == 0) {
            o->out = value;
        } else {
            return false;
        }
    }
    // Zero stands for all games. With 1000 games and no --exact-games this gives 1000, and no
    // chunk then counts as one of the rest.
    if (o->exactGames == 0 || o->exactGames > o->games) {
        o->exactGames = o->games;
    }
    // With --exact 10 and the default restEmpties of 14 this gives 10, so the later games are
    // never solved from further up than the first ones.
    o->restEmpties = std::min(o->restEmpties, o->exactEmpties);
    // --test-from 26 alone is refused, since testTo stays at 24.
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
