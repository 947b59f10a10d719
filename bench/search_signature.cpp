// The search's node-count signature: a fixed set of searches on one thread,
// with no clock, whose nodes depend on the code alone. A restructuring that
// changes no search leaves every count as it was; `--check FILE` compares
// them with the counts kept there. `--solve FILE` solves every position of
// a file exactly on one thread (bench/ffo40-49.txt: docs/performance.md).
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ai/search/endgame_solver.h"
#include "ai/search/evaluation.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/position_line.h"
#include "ai/search/search_clock.h"
#include "ai/search/transposition_table.h"

namespace {

// The exact solves stop after this many nodes each: the whole of #40 to #44
// would take seven times the signature's budget of some 20 million.
constexpr uint64_t kSolveNodes = 2500000;

// A middle game between two two-ply players (36 empty squares), a middle
// game of the search player (30), and the public endgame positions #40 to
// #44 (20 to 23).
const char* const kMidgame = "--O-X-O-X-OOXX--XOOXO-X-XOXOO---XOOOO---XO-------OX------------- X";
const char* const kMidgame30 = "----O-----O-O-----OOOOXX--OOOXOX--OOOOOXOOOOXXXX--OXXX----X----- X";
const char* const kEndgame18 = "-OOOOOOO--OXXXXXOOOXOOOO-OOXOOO-XOOXOO--XXOXOO--XOXX------OOO--- O";
const char* const kPublic[] = {
    "O--OOOOX-OOOOOOXOOXXOOOXOOXOOOXXOOOOOOXX---OOOOX----O--X-------- X",
    "-OOOOO----OOOOX--OOOOOO-XXXXXOO--XXOOX--OOXOXX----OXXO---OOO--O- X",
    "--OOO-------XX-OOOOOOXOO-OOOOXOOX-OOOXXO---OOXOO---OOOXO--OOOO-- X",
    "--XXXXX---XXXX---OOOXX---OOXXXX--OOXXXO-OOOOXOO----XOX----XXXXX- O",
    "--O-X-O---O-XO-O-OOXXXOOOOOOXXXOOOOOXX--XXOOXO----XXXX-----XXX-- O",
};

struct Item {
    std::string name;
    uint64_t nodes;
    std::string result;  // the move and score the search gave
};

Bitboard Load(const char* line) {
    PositionLine p;
    std::string error;
    if (!ParsePositionLine(line, &p, &error)) {
        std::fprintf(stderr, "search_signature: a position does not read: %s\n", error.c_str());
        std::exit(2);
    }
    return p.board;
}

std::string Result(int move, int score) {
    return SquareName(move) + " " + std::to_string(score);
}

Item Midgame(const char* name, const char* line, int depth, bool learnt,
             const SelectiveSettings& selective) {
    TranspositionTable table;
    table.Allocate(16);
    MidgameSearch search(&table, Evaluator(learnt ? BuiltinPatternWeights() : nullptr));
    search.SetSelective(selective);
    const SearchResult r = search.Run(Load(line), depth, SearchClock());
    return {name, search.Nodes(), Result(r.move, r.score)};
}

Item Solve(const char* name, const char* line) {
    TranspositionTable table;
    table.Allocate(20);
    EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
    solver.LimitNodes(kSolveNodes);
    const SolveResult r = solver.Solve(Load(line));
    return {name, solver.Nodes(), Result(r.move, r.score) + (r.complete ? "" : " stopped")};
}

std::vector<Item> Run() {
    const SelectiveSettings none;
    const SelectiveSettings strongest{1.5, 2.0};
    std::vector<Item> items = {
        Midgame("midgame36-d10-handset", kMidgame, 10, false, none),
        Midgame("midgame36-d10-learnt", kMidgame, 10, true, none),
        Midgame("midgame36-d18-cuts", kMidgame, 18, true, strongest),
        Midgame("midgame30-d16-cuts", kMidgame30, 16, true, strongest),
        Midgame("selective-end18", kEndgame18, 18, true, strongest),
        Midgame("selective-end20-40", kPublic[0], 20, true, strongest),
        Midgame("selective-end22-41", kPublic[1], 22, true, strongest),
    };
    for (int i = 0; i < 5; ++i) {
        const std::string name = "solve-" + std::to_string(40 + i);
        items.push_back(Solve(name.c_str(), kPublic[i]));
    }
    return items;
}

// Every position of a file of position lines solved exactly on one thread,
// with a table of 2^20 buckets: the nodes of each, their sum and the time.
int SolveFile(const char* path) {
    FILE* in = std::fopen(path, "r");
    if (in == nullptr) {
        std::fprintf(stderr, "search_signature: cannot read %s\n", path);
        return 2;
    }
    TranspositionTable table;
    table.Allocate(20);
    uint64_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    char line[256];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        if (line[0] == '#' || line[0] == '\n') {
            continue;
        }
        line[std::strcspn(line, "\r\n")] = '\0';
        table.Clear();
        EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
        const SolveResult r = solver.Solve(Load(line));
        std::printf("%s %+d %" PRIu64 "\n", SquareName(r.move).c_str(), r.score, solver.Nodes());
        total += solver.Nodes();
    }
    std::fclose(in);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("total %" PRIu64 " nodes, %.2f s\n", total, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--solve") == 0) {
        return SolveFile(argv[2]);
    }
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 1 && !check) {
        std::fprintf(stderr, "usage: search_signature [--check FILE | --solve FILE]\n");
        return 2;
    }
    std::string printed;
    uint64_t total = 0;
    for (const Item& item : Run()) {
        char line[160];
        std::snprintf(line, sizeof line, "%s %" PRIu64 " %s\n", item.name.c_str(), item.nodes,
                      item.result.c_str());
        printed += line;
        total += item.nodes;
    }
    printed += "total " + std::to_string(total) + "\n";
    std::fputs(printed.c_str(), stdout);
    if (!check) {
        return 0;
    }
    std::string kept;
    if (FILE* in = std::fopen(argv[2], "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
            kept.append(buffer, n);
        }
        std::fclose(in);
    } else {
        std::fprintf(stderr, "search_signature: cannot read %s\n", argv[2]);
        return 2;
    }
    // Lines starting with # say where the counts come from.
    std::string counts;
    for (size_t at = 0; at < kept.size();) {
        size_t end = kept.find('\n', at);
        end = end == std::string::npos ? kept.size() : end + 1;
        if (kept[at] != '#') {
            counts += kept.substr(at, end - at);
        }
        at = end;
    }
    if (counts != printed) {
        std::fprintf(stderr, "search_signature: the searches differ from %s\n", argv[2]);
        return 1;
    }
    return 0;
}
