/*
 * Reads build_book's command line into a BookOptions that already holds the defaults, and supplies
 * the usage text. Options are taken in pairs of name and value, each tried against the known names
 * until one accepts it. Checks that involve two options come after the loop, so their order on the
 * line does not matter.
 */
#include "tools/book/book_options.h"

#include <cstring>
#include <limits>

#include "ai/search/score_scale.h"
#include "tools/common/option_pairs.h"

ToolRequest ParseBookOptions(int argc, char** argv, BookOptions* o, std::string* error) {
    // Looked for first, over all the arguments, so that help is given even when another argument
    // would be refused.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            return ToolRequest::kHelp;
        }
    }
    // The two limits are typed in whole discs but kept in finer units. Starting from the present
    // values lets an option that is not given keep its default: 200 becomes 2 here and 200 again
    // below. A default that is not a whole number of discs would lose its fraction.
    int errorDiscs = o->growth.error / kDiscValue;
    int lineDiscs = o->growth.lineError / kDiscValue;
    OptionPairs pairs(argc, argv);
    while (pairs.Next()) {
        // The chain stops at the first call that returns true; only a pair that none of them takes
        // reaches the refusal. By then the options before it are already stored in *o, so a
        // refused result is not to be used.
        if (!pairs.Text("--book", &o->book) && !pairs.Number("--plies", 1, 60, &o->growth.plies) &&
            !pairs.Number("--error", 0, 64, &errorDiscs) &&
            !pairs.Number("--line-error", 0, 640, &lineDiscs) &&
            !pairs.Number("--depth", 1, 60, &o->leaf.depth) &&
            !pairs.Number("--exact", 0, 30, &o->leaf.exactEmpties) &&
            !pairs.Number("--threads", 1, 256, &o->threads) &&
            !pairs.Number("--chunk", 1, 1000000, &o->chunk) &&
            !pairs.Number("--stop-after", 0, std::numeric_limits<int>::max(), &o->stopAfter) &&
            !pairs.Text("--add", &o->add) && !pairs.Text("--info", &o->info) &&
            !pairs.Text("--position", &o->position)) {
            *error = pairs.Refusal();
            return ToolRequest::kRefused;
        }
    }
    o->growth.error = errorDiscs * kDiscValue;
    o->growth.lineError = lineDiscs * kDiscValue;
    // A position is only looked up in a book being described; a building run has no use for it.
    if (!o->position.empty() && o->info.empty()) {
        *error = "--position needs --info";
        return ToolRequest::kRefused;
    }
    return ToolRequest::kRun;
}

const char* BookUsage() {
    // The defaults in brackets are plain text, so a change to those in BookOptions, GrowthRules or
    // LeafRules has to be repeated here.
    return "usage: build_book [--book FILE] [--plies P] [--error D] [--line-error L]\n"
           "  [--depth N] [--exact E] [--threads N] [--chunk N] [--stop-after N]\n"
           "  [--add GAME]\n"
           "       build_book --info FILE [--position LINE]\n"
           "  Grows the opening book FILE (book.bin by default) from the start by\n"
           "  deviation: every move within D discs (2) of the best is followed, at\n"
           "  most L discs (4) below the best along a line, to P plies (16); each\n"
           "  leaf is valued by the learnt player's search N plies deep (18), exactly\n"
           "  from E empty squares (22) down, and the values brought back up by\n"
           "  negamax. FILE is the run's state too: it is rewritten after every N\n"
           "  leaves of --chunk (256), so a run stopped midway (or after N leaves, by\n"
           "  --stop-after) takes up where it was when started again with the same\n"
           "  FILE. --add puts the line of a game record (a transcript or GGF) into\n"
           "  the book, with the moves that leave it, and values them alone.\n"
           "  --info describes a book; with --position (64 squares and the side to\n"
           "  move, as solve reads them) that position's moves in the book.\n"
           "  Exits with 2 for wrong arguments, a book or game that cannot be read\n"
           "  or too little memory, 3 when stopped by --stop-after, 4 when the book\n"
           "  cannot be written.\n";
}
