/*
 * Turns the command line into ReviewOptions or refuses it with a sentence. ParseReviewOptions goes
 * through the arguments once, left to right: plain flags and the record go straight on to the next
 * argument, while options with a value fall through to a shared step that skips it. Values are
 * stored as they are read, so a repeated option replaces the earlier one, and a refusal may leave
 * *options partly filled.
 */
#include "review/review_options.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ai/search/thread_pool.h"
#include "tools/common/option_numbers.h"

namespace {

// An hour a position: longer is surely a slip of the finger.
constexpr double kMostSeconds = 3600;
// The most games a WTHOR file's count can name.
constexpr int64_t kMostGames = 0xFFFFFFFFll;

// A number of discs from 0 to 64, such as 2 or 0.5.
bool ParseDiscs(const char* text, double* discs) {
    char* end = nullptr;
    const double d = std::strtod(text, &end);
    // Refuses text without a number and text with something after it, such as "2x". The range is
    // written as a negated condition so that "nan", which strtod reads, is refused too: every
    // comparison with NaN is false.
    if (end == text || *end != '\0' || !(d >= 0 && d <= 64)) {
        return false;
    }
    *discs = d;
    return true;
}

}  // namespace

// The defaults and the column breaks are plain text here, so a changed default must be changed in
// this string as well.
const char* ReviewUsage() {
    return "usage: sorvelt-review [--game N] [--exact N] [--seconds S] [--mistake D]\n"
           "                      [--svg FILE] [--ascii] [--json] [--threads N] RECORD\n"
           "  reviews the game in RECORD (- for standard input): a transcript such\n"
           "  as f5d6c3, a GGF game, or a WTHOR database (.wtb), whose game N\n"
           "  --game picks (default 1). Each move's value is set against the best:\n"
           "  exactly from N empty squares down (--exact, default 24), by a selective\n"
           "  search of S seconds a position above (--seconds, default 0.5). A move\n"
           "  that loses D discs or more (--mistake, default 2) is flagged. --svg\n"
           "  writes the graph of the evaluation to FILE; --ascii draws the\n"
           "  terminal's graph in ASCII; --json writes JSON Lines instead of the\n"
           "  table. --threads N searches on N threads (default: one a core).\n";
}

ToolRequest ParseReviewOptions(int argc, char** argv, ReviewOptions* options, std::string* error) {
    bool haveRecord = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Null for the last argument, so each option that takes a value tests for that before
        // parsing.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        int64_t n = 0;
        // Ends the parsing at once, so help needs no record; a bad argument to its left is still
        // refused first.
        if (std::strcmp(arg, "--help") == 0) {
            return ToolRequest::kHelp;
        }
        if (std::strcmp(arg, "--ascii") == 0) {
            options->ascii = true;
            continue;
        }
        if (std::strcmp(arg, "--json") == 0) {
            options->json = true;
            continue;
        }
        if (std::strcmp(arg, "--game") == 0) {
            if (value == nullptr || !ParseWholeNumber(value, 1, kMostGames, &n)) {
                *error = "--game takes a whole number from 1 to " + std::to_string(kMostGames);
                return ToolRequest::kRefused;
            }
            // A WTHOR count has 32 unsigned bits but the option is an int, so larger numbers are
            // capped: 3000000000 becomes 2147483647.
            options->game = static_cast<int>(n > 0x7FFFFFFF ? 0x7FFFFFFF : n);
        } else if (std::strcmp(arg, "--exact") == 0) {
            // 60 is the number of empty squares at the start of a game, when four discs are on the
            // board.
            if (value == nullptr || !ParseWholeNumber(value, 0, 60, &n)) {
                *error = "--exact takes a number of empty squares from 0 to 60";
                return ToolRequest::kRefused;
            }
            options->analysis.exactEmpties = static_cast<int>(n);
        } else if (std::strcmp(arg, "--seconds") == 0) {
            if (value == nullptr ||
                !ParseSeconds(value, kMostSeconds, &options->analysis.seconds)) {
                *error =
                    "--seconds takes a number of seconds from 0.000001 (a microsecond, the "
                    "clock's step) to 3600 (an hour)";
                return ToolRequest::kRefused;
            }
        } else if (std::strcmp(arg, "--mistake") == 0) {
            if (value == nullptr || !ParseDiscs(value, &options->mistake)) {
                *error = "--mistake takes a number of discs from 0 to 64";
                return ToolRequest::kRefused;
            }
        } else if (std::strcmp(arg, "--threads") == 0) {
            if (value == nullptr || !ParseWholeNumber(value, 1, kMaxThreads, &n)) {
                *error = "--threads takes a whole number from 1 to " + std::to_string(kMaxThreads);
                return ToolRequest::kRefused;
            }
            options->threads = static_cast<int>(n);
        } else if (std::strcmp(arg, "--svg") == 0) {
            // An empty name is refused because an empty `svg` means that no graph file is wanted.
            if (value == nullptr || value[0] == '\0') {
                *error = "--svg takes the name of the file to write";
                return ToolRequest::kRefused;
            }
            options->svg = value;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            *error = std::string("unknown option ") + arg;
            return ToolRequest::kRefused;
        } else if (haveRecord) {
            *error = "one record at most";
            return ToolRequest::kRefused;
        } else {
            options->record = arg;
            haveRecord = true;
            // Goes round the step below, which would skip the argument after the record.
            continue;
        }
        // Only options with a value get here; this steps over the value so that it is not read as
        // an argument itself.
        ++i;
    }
    // Can be judged only after the loop, since the record may stand anywhere among the options.
    if (!haveRecord) {
        *error = "no record: name its file, or - for standard input";
        return ToolRequest::kRefused;
    }
    return ToolRequest::kRun;
}
