/*
 * Reads the solve tool's command line into a SolveOptions in one pass from left to right, and
 * holds the usage text. An argument is an option, which may take the next argument as its value,
 * or the input file. Fields are set as their arguments are read, so a refusal leaves the earlier
 * ones set, and an option given twice keeps its last value.
 */
#include "tools/solve/solve_options.h"

#include <cstdint>
#include <cstring>

#include "ai/search/thread_pool.h"
#include "tools/common/option_numbers.h"

namespace {

// A day: longer is surely a slip of the finger.
constexpr double kMostSeconds = 86400;
// A day's nodes, at fifty million a second.
constexpr int64_t kMostNodes = int64_t{50000000} * 86400;

}  // namespace

const char* SolveUsage() {
    return "usage: solve [--check] [--seconds S] [--nodes N] [--threads N] [--idle] [FILE]\n"
           "  reads positions from FILE or standard input, one a line: 64 squares\n"
           "  a1 b1 .. h1 a2 .. h8 (X or * black, O white, - or . empty), a space,\n"
           "  and X or O to move. --check solves each again by plain alpha-beta.\n"
           "  --seconds S answers within S seconds: the exact result when the solve\n"
           "  ends in time, else the search player's move and estimate, not exact.\n"
           "  --nodes N does the same after about N nodes: on one thread, the same\n"
           "  answer on every run.\n"
           "  --threads N solves on N threads (default: one a core). --idle adds\n"
           "  the share of each exact solve's time that each thread waited for work.\n";
}

ToolRequest ParseSolveOptions(int argc, char** argv, SolveOptions* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Seen in order with the rest: "--bad --help" is refused at the first argument, before the
        // help is reached.
        if (std::strcmp(arg, "--help") == 0) {
            return ToolRequest::kHelp;
        }
        if (std::strcmp(arg, "--check") == 0) {
            options->check = true;
        } else if (std::strcmp(arg, "--idle") == 0) {
            options->idle = true;
        } else if (std::strcmp(arg, "--seconds") == 0) {
            if (i + 1 == argc || !ParseSeconds(argv[i + 1], kMostSeconds, &options->seconds)) {
                *error =
                    "--seconds takes a number of seconds from 0.000001 (a microsecond, the "
                    "clock's step) to 86400 (a day)";
                return ToolRequest::kRefused;
            }
            // Steps over the value. Without this, in "--seconds 5 games.txt" the 5 would be taken
            // for the file and games.txt refused as a second one.
            ++i;
        } else if (std::strcmp(arg, "--nodes") == 0) {
            if (i + 1 == argc || !ParseWholeNumber(argv[i + 1], 2, kMostNodes, &options->nodes)) {
                *error = "--nodes takes a whole number from 2 to " + std::to_string(kMostNodes);
                return ToolRequest::kRefused;
            }
            ++i;
        } else if (std::strcmp(arg, "--threads") == 0) {
            // Parsed in 64 bits and narrowed only after the range check. As 1 is the least
            // accepted, a 0 in the field still means that no number was given.
            int64_t threads = 0;
            if (i + 1 == argc || !ParseWholeNumber(argv[i + 1], 1, kMaxThreads, &threads)) {
                *error = "--threads takes a whole number from 1 to " + std::to_string(kMaxThreads);
                return ToolRequest::kRefused;
            }
            options->threads = static_cast<int>(threads);
            ++i;
        } else if (arg[0] == '-') {
            *error = std::string("unknown option ") + arg;
            // A lone "-" ends here too, as only the first character is tested; standard input is
            // chosen by naming no file.
            return ToolRequest::kRefused;
        } else if (options->path != nullptr) {
            *error = "one file at most";
            return ToolRequest::kRefused;
        } else {
            // Points into argv without a copy, so argv must outlive the options.
            options->path = arg;
        }
    }
    return ToolRequest::kRun;
}
