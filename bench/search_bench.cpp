// Speed of the search player's exact solver and of its middle-game search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/search/endgame_solver.h"
#include "ai/search/evaluation.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/position_line.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"
#include "ai/search/thread_pool.h"
#include "ai/search/transposition_table.h"

namespace {

// The nodes searched: a rate, and how many one iteration took.
void ReportNodes(benchmark::State& state, uint64_t nodes) {
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
}

// Reached in games of the search player against the two-ply one.
const char* const kEndgames[] = {
    // 18 empties, white to move, loses by 28 with e7.
    "-OOOOOOO--OXXXXXOOOXOOOO-OOXOOO-XOOXOO--XXOXOO--XOXX------OOO--- O",
    // 18 empties, black to move, loses by 56 with h2.
    "-----O-O----XXO-----XOOO--XXOOOO-XXOOOOOXXOOXOOOXOOOOOOOXOOOOOOO X",
};

// A middle game between two two-ply players: 36 empty squares, black to move.
const char* const kMidgame = "--O-X-O-X-OOXX--XOOXO-X-XOXOO---XOOOO---XO-------OX------------- X";

Bitboard Load(const char* line) {
    PositionLine p;
    std::string error;
    if (!ParsePositionLine(line, &p, &error)) {
        std::fprintf(stderr, "a position of the benchmark does not read: %s\n", error.c_str());
        std::abort();
    }
    return p.board;
}

void BM_Solve(benchmark::State& state) {
    const Bitboard b = Load(kEndgames[state.range(0)]);
    TranspositionTable table;
    table.Allocate(20);
    uint64_t nodes = 0;
    for (auto _ : state) {
        table.Clear();
        EndgameSolver solver(&table, Evaluator(BuiltinPatternWeights()));
        benchmark::DoNotOptimize(solver.Solve(b));
        nodes += solver.Nodes();
    }
    ReportNodes(state, nodes);
}
BENCHMARK(BM_Solve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MidgameFixedDepth(benchmark::State& state) {
    const Bitboard b = Load(kMidgame);
    TranspositionTable table;
    table.Allocate(16);
    uint64_t nodes = 0;
    for (auto _ : state) {
        table.Clear();
        // The second argument: 0 the hand-set evaluation, 1 the learnt one.
        MidgameSearch search(&table,
                             Evaluator(state.range(1) != 0 ? BuiltinPatternWeights() : nullptr));
        benchmark::DoNotOptimize(search.Run(b, static_cast<int>(state.range(0)), SearchClock()));
        nodes += search.Nodes();
    }
    ReportNodes(state, nodes);
}
BENCHMARK(BM_MidgameFixedDepth)
    ->Args({6, 0})
    ->Args({8, 0})
    ->Args({6, 1})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond);

// The positions two plies below the middle game's.
std::vector<Bitboard> Grandchildren() {
    std::vector<Bitboard> out;
    const Bitboard b = Load(kMidgame);
    for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
        const int s = FirstSquare(m);
        const Bitboard c = Play(b, s, Flips(s, b.player, b.opponent));
        for (uint64_t n = LegalMoves(c.player, c.opponent); n != 0; n &= n - 1) {
            const int t = FirstSquare(n);
            out.push_back(Play(c, t, Flips(t, c.player, c.opponent)));
        }
    }
    return out;
}

// Evaluations per second: 0 the hand-set evaluation, 1 the learnt one.
void BM_Evaluate(benchmark::State& state) {
    const std::vector<Bitboard> positions = Grandchildren();
    const PatternWeights* patterns = BuiltinPatternWeights();
    int64_t count = 0;
    for (auto _ : state) {
        for (const Bitboard& p : positions) {
            benchmark::DoNotOptimize(state.range(0) != 0 ? EvaluatePatterns(p, *patterns)
                                                         : Evaluate(p));
        }
        count += static_cast<int64_t>(positions.size());
    }
    state.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Evaluate)->Arg(0)->Arg(1);

// The thread counts of the parallel benchmarks: 1, 2, 4, 8 and one a core.
void ThreadCounts(benchmark::internal::Benchmark* b) {
    for (int position = 0; position < 2; ++position) {
        for (int threads : {1, 2, 4, 8, ThreadsWanted(0)}) {
            b->Args({position, threads});
        }
    }
}

// The exact solve on a team of threads: second argument the threads.
void BM_SolveThreads(benchmark::State& state) {
    const Bitboard b = Load(kEndgames[state.range(0)]);
    TranspositionTable table;
    table.Allocate(20);
    ThreadPool pool;
    state.counters["threads"] = pool.Start(static_cast<int>(state.range(1)) - 1) + 1;
    uint64_t nodes = 0;
    for (auto _ : state) {
        table.Clear();
        SolverTeam team(&pool, &table, Evaluator(BuiltinPatternWeights()));
        benchmark::DoNotOptimize(team.Solve(b));
        nodes += team.Nodes();
    }
    ReportNodes(state, nodes);
}
BENCHMARK(BM_SolveThreads)->Apply(ThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

// The middle game 10 plies deep on a team of threads: first argument unused.
void BM_MidgameThreads(benchmark::State& state) {
    const Bitboard b = Load(kMidgame);
    TranspositionTable table;
    table.Allocate(16);
    ThreadPool pool;
    state.counters["threads"] = pool.Start(static_cast<int>(state.range(1)) - 1) + 1;
    uint64_t nodes = 0;
    for (auto _ : state) {
        table.Clear();
        SearchTeam team(&pool, &table);
        benchmark::DoNotOptimize(team.Run(b, 10, SearchClock()));
        nodes += team.Nodes();
    }
    ReportNodes(state, nodes);
}
BENCHMARK(BM_MidgameThreads)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 4})
    ->Args({0, 8})
    ->Args({0, ThreadsWanted(0)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Middle games of the search player at 8 random plies (`match --save`),
// four each of 20, 30 and 40 empty squares, black to move.
const char* const kSecondPositions[3][4] = {
    {"--OOOOO-X-OOOO--XXOOOOO-XXOOOOX-XXXOOX--XXOOO---X-XOXX----OOOX-- X",
     "--OOOO----OXXO----OXXXXX--OXOXXX--OXOOXXOOOOXOXX--OOOOO---XXXXX- X",
     "--OOOX----OOXO---XOXOXXX-XOOXOX-XXOXOXOOXXOOOOX---OOOO-X----OOO- X",
     "-OOOOO----OXOO---OOOOOOOOOXXXXXOOOXXXX-OOXXXXX----X-XXO--XXX---- X"},
    {"--OOOOO-X-OOOO--XXOOOO--XXOXOXX-XXXOOX--XOOOO------------------- X",
     "----O-----O-O-----OOOOXX--OOOXOX--OOOOOXOOOOXXXX--OXXX----X----- X",
     "----------XOO----XXXOOO--XXOXX--XXXXOXX-XXOXXX----OOOX------OOO- X",
     "-----O-----OOX----OOXOO--XOXXXO-XOXXXX-OOXXXXX----X-XXO---OX---- X"},
    {"----O-O-X-XO-O--XXXXOO--XOOOOO--XXOOO---X----------------------- X",
     "----O-------O-----OXOOXX--XXXXOO---XOXOO--O-XX-----OX----------- X",
     "-----------------XXXXO---XOXXX--XOOOXX---XOOXX----OOO----------- X",
     "-----------OX-----OOOOO--XOOO-X---OOXX----OXXX----X-XXO--------- X"},
};

// One second of the middle-game search on one thread, as the strongest
// level spends it (the learnt evaluation, the level's table): the first
// argument picks 20, 30 or 40 empty squares, the second whether it cuts
// with Multi-ProbCut as the strongest level does. Reports the nodes a
// second and the mean depth of the iteration that decided the move.
void BM_MidgameSecond(benchmark::State& state) {
    TranspositionTable table;
    table.Allocate(16);
    uint64_t nodes = 0;
    int64_t depths = 0;
    int64_t searches = 0;
    SelectiveSettings selective;
    if (state.range(1) != 0) {
        selective = SelectiveSettings{1.5, 2.0};  // kStrongestSelective
    }
    for (auto _ : state) {
        for (const char* line : kSecondPositions[state.range(0)]) {
            table.Clear();
            MidgameSearch search(&table, Evaluator(BuiltinPatternWeights()));
            search.SetSelective(selective);
            const SearchResult r = search.Run(Load(line), 60, SearchClock(1000000));
            nodes += search.Nodes();
            depths += r.depth;
            ++searches;
        }
    }
    ReportNodes(state, nodes);
    state.counters["depth"] = static_cast<double>(depths) / static_cast<double>(searches);
}
BENCHMARK(BM_MidgameSecond)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One move's middle game as the strongest level searches it, on one thread
// and on one a core: the learnt evaluation, its cuts, its table of 2^16
// buckets and its clock (a second, less the share it keeps back: a
// sixteenth on one thread, a twelfth on several). The first argument picks
// one of the positions of 30 and 40 empty squares above, the second the
// threads. Reports the depth of the iteration that decided the move, the
// deepest one any thread completed, and the nodes of all threads.
void BM_MidgameTeamSecond(benchmark::State& state) {
    const int position = static_cast<int>(state.range(0));
    const Bitboard b = Load(kSecondPositions[1 + position / 4][position % 4]);
    TranspositionTable table;
    table.Allocate(16);
    ThreadPool pool;
    const int threads = pool.Start(static_cast<int>(state.range(1)) - 1) + 1;
    const int64_t budget = 1000000;
    const int64_t kept = budget / (threads > 1 ? 12 : 16);
    uint64_t nodes = 0;
    int64_t depths = 0;
    int64_t completed = 0;
    for (auto _ : state) {
        table.Clear();
        SearchTeam team(&pool, &table, Evaluator(BuiltinPatternWeights()));
        team.SetSelective(SelectiveSettings{1.5, 2.0});  // kStrongestSelective
        const SearchResult r = team.Run(b, 60, SearchClock(budget - kept));
        nodes += team.Nodes();
        depths += r.depth;
        completed += team.Completed();
    }
    ReportNodes(state, nodes);
    const double runs = static_cast<double>(state.iterations());
    state.counters["threads"] = threads;
    state.counters["depth"] = static_cast<double>(depths) / runs;
    state.counters["completed"] = static_cast<double>(completed) / runs;
}

void TeamSecondArgs(benchmark::internal::Benchmark* b) {
    for (int threads : {1, ThreadsWanted(0)}) {
        for (int position = 0; position < 8; ++position) {
            b->Args({position, threads});
        }
    }
}
BENCHMARK(BM_MidgameTeamSecond)
    ->Apply(TeamSecondArgs)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
