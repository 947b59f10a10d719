// Solves positions exactly, one a line, from a file or standard input.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "ai/search/pattern_weights.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/solve/solve_lines.h"
#include "tools/solve/solve_options.h"

namespace {

// 2^21 buckets of four entries: 192 MB.
constexpr int kTableBits = 21;
constexpr int kFewestTableBits = 15;

// The table is cleared twice a line, and its pages are first touched on the
// first: on a short clock that would take longer than the search itself
// (about 30 ms for 100 MB). Below four seconds, half the time is half the
// table, down to 2^15 buckets (3 MB): about 50 MB for each second.
int TableBitsFor(double seconds) {
    int bits = kTableBits;
    for (double full = 4; seconds > 0 && seconds < full && bits > kFewestTableBits; full /= 2) {
        --bits;
    }
    return bits;
}

}  // namespace

int main(int argc, char** argv) {
    SolveOptions options;
    int status = kToolDone;
    if (!StartTool(argc, argv, "solve", SolveUsage(), ParseSolveOptions, &options, &status)) {
        return status;
    }
    FILE* in = stdin;
    if (options.path != nullptr) {
        in = std::fopen(options.path, "rb");
        if (in == nullptr) {
            std::fprintf(stderr, "solve: cannot read %s: %s\n", options.path, std::strerror(errno));
            return kToolUsage;
        }
    }
    TranspositionTable table;
    if (!table.Allocate(TableBitsFor(options.seconds))) {
        std::fprintf(stderr, "solve: no memory for the table; solving without it\n");
    }
    // The learnt weights are unpacked before the first line's clock starts,
    // so that it gets its whole time as the others do.
    BuiltinPatternWeights();
    // Threads the system refuses are no failure: the solve runs on fewer.
    ThreadPool pool;
    pool.Start(ThreadsWanted(options.threads) - 1);
    status = SolveLines(in, stdout, stderr, table.IsAllocated() ? &table : nullptr, options, &pool);
    if (in != stdin) {
        std::fclose(in);
    }
    return status;
}
