// Solves positions exactly, one a line, from a file or standard input.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"
#include "tools/solve_lines.h"

namespace {

// 2^21 buckets of two entries: about 100 MB.
constexpr int kTableBits = 21;

// Returns the exit status for a bad command line, so that main can print and leave in one
// statement.
int Usage() {
    std::cerr << "usage: solve [--check] [--threads N] [FILE]\n"
                 "  reads positions from FILE or standard input, one a line: 64 squares\n"
                 "  a1 b1 .. h1 a2 .. h8 (X or * black, O white, - or . empty), a space,\n"
                 "  and X or O to move. --check solves each again by plain alpha-beta.\n"
                 "  --threads N solves on N threads (default: one a core).\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    // Stays 0 without --threads, which leaves the number to ThreadsWanted.
    int threads = 0;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            // end == argv[i] catches an empty argument, where strtol reads nothing and yet stops
            // at the closing zero.
            if (*end != '\0' || end == argv[i] || n < 1 || n > kMaxThreads) {
                return Usage();
            }
            threads = static_cast<int>(n);
        } else if (argv[i][0] == '-' || path != nullptr) {
            return Usage();
        } else {
            path = argv[i];
        }
    }
    std::ifstream file;
    if (path != nullptr) {
        file.open(path);
        if (!file) {
            std::cerr << "solve: cannot read " << path << '\n';
            return 2;
        }
    }
    TranspositionTable table;
    if (!table.Allocate(kTableBits)) {
        std::cerr << "solve: no memory for the table; solving without it\n";
    }
    // Threads the system refuses are no failure: the solve runs on fewer.
    ThreadPool pool;
    // One fewer than wanted, because the calling thread makes up the number: --threads 4 starts 3.
    pool.Start(ThreadsWanted(threads) - 1);
    std::istream& in = path != nullptr ? static_cast<std::istream&>(file) : std::cin;
    // A table that could not be allocated is passed as null, so the solver is told to do without
    // one. What SolveLines returns becomes the exit status.
    return SolveLines(in, std::cout, std::cerr, table.IsAllocated() ? &table : nullptr, check,
                      &pool);
}
