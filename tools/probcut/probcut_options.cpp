/*
 * Turns the command line into ProbCutOptions and supplies the usage text. Parsing takes three
 * steps: a search for --help, a pass over the option pairs, and a test that an output file was
 * named. When a pair is refused, options read before it may already be stored, so the caller
 * should use them only after kRun.
 */
#include "tools/probcut/probcut_options.h"

#include <cstdint>
#include <cstring>

#include "ai/search/probcut.h"
#include "tools/common/option_pairs.h"

ToolRequest ParseProbCutOptions(int argc, char** argv, ProbCutOptions* o, std::string* error) {
    // A pass of its own, so that help wins over any error and even in the place of a value, as in
    // "--games --help".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            return ToolRequest::kHelp;
        }
    }
    OptionPairs pairs(argc, argv);
    while (pairs.Next()) {
        // Each option is tried only if those before it did not take the pair; when none does, the
        // pair is refused.
        if (!pairs.Text("--out", &o->out) && !pairs.Text("--samples", &o->samples) &&
            !pairs.Number("--games", 1, 1000000, &o->games) &&
            !pairs.Number("--seed", 0, UINT32_MAX, &o->seed) &&
            !pairs.Number("--depth", kProbCutMinDepth, kProbCutMaxDepth, &o->depth) &&
            !pairs.Number("--end", kProbCutEndMinEmpties, kProbCutEndMaxEmpties, &o->endEmpties) &&
            !pairs.Number("--threads", 1, 64, &o->threads)) {
            *error = pairs.Refusal();
            return ToolRequest::kRefused;
        }
    }
    if (o->out == nullptr) {
        *error = "--out FILE is needed";
        return ToolRequest::kRefused;
    }
    return ToolRequest::kRun;
}

const char* ProbCutUsage() {
    // The defaults are written out here by hand, so a change to those in ProbCutOptions must be
    // made here too.
    return "usage: fit_probcut [--games N] [--seed N] [--depth D] [--end EMPTIES]\n"
           "  [--threads N] [--samples FILE] --out FILE\n"
           "  Plays N games of the search player (3 plies) against itself after 4 to\n"
           "  12 random plies, searches every second position of each game at every\n"
           "  depth from 1 to D (default 10) and solves those with 10 to EMPTIES\n"
           "  (default 20) empty squares exactly; fits the lines of Multi-ProbCut\n"
           "  and writes them to FILE as the source of ai/search/probcut_table.cpp.\n"
           "  --samples keeps what was measured of each position in a file, line by\n"
           "  line as they end, so that a stopped run goes on where it was.\n"
           "  Exits with 1 when no line could be fitted, with 2 for wrong arguments\n"
           "  or a FILE that cannot be opened, 4 when the output cannot be written.\n";
}
