// Measures the lines of Multi-ProbCut (ai/search/probcut.h): plays games of
// the search player against itself from random openings, searches their
// positions at every depth up to a deepest one, and the positions near the
// end exactly, fits deep = a * shallow + b for every stage and pair of
// depths, and writes the table as the source that the build compiles in.
// Also reports how often a move that a shallow search finds clearly best is
// the deepest search's move, for the clock of the search player.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/probcut.h"
#include "ai/search/transposition_table.h"
#include "tools/common/output_check.h"
#include "tools/common/seconds_since.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/common/worker_pool.h"
#include "tools/probcut/probcut_fit.h"
#include "tools/probcut/probcut_measure.h"
#include "tools/probcut/probcut_options.h"
#include "tools/probcut/probcut_samples.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTool = "fit_probcut";

// A line needs this many pairs.
constexpr size_t kFewestPairs = 30;

// What the stages share: the threads, each with a table for its searches and
// one for its solves.
struct Measurers {
    explicit Measurers(int threads)
        : tables(static_cast<size_t>(threads)), endTables(static_cast<size_t>(threads)) {}

    bool Allocate() {
        for (size_t t = 0; t < tables.size(); ++t) {
            if (weights == nullptr || !tables[t].Allocate(16) || !endTables[t].Allocate(20)) {
                return false;
            }
        }
        return true;
    }

    const PatternWeights* weights = BuiltinPatternWeights();
    std::vector<TranspositionTable> tables;
    std::vector<TranspositionTable> endTables;
};

struct FittedLines {
    ProbCutLine midgame[kProbCutStages][kProbCutMaxDepth + 1] = {};
    ProbCutLine end[kProbCutEndMaxEmpties + 1] = {};
    int count = 0;
};

bool Evaluated(int v) {
    return !IsWonOrLost(v);
}

// The positions of the games, game after game.
std::vector<Bitboard> Gather(const ProbCutOptions& o, Clock::time_point start, WorkerPool* pool,
                             Measurers* w) {
    std::vector<std::vector<Bitboard>> games(static_cast<size_t>(o.games));
    pool->Run(games.size(), [&](size_t g, int t) {
        PlayProbCutGame(o.seed * 1000003u + static_cast<uint32_t>(g), w->weights,
                        &w->tables[static_cast<size_t>(t)], &games[g]);
    });
    std::vector<Bitboard> positions;
    for (const std::vector<Bitboard>& game : games) {
        positions.insert(positions.end(), game.begin(), game.end());
    }
    std::printf("%d games, %zu positions, played in %.1f s\n", o.games, positions.size(),
                SecondsSince(start));
    std::fflush(stdout);
    return positions;
}

// Measures every position that the samples file, if any, does not hold yet,
// and keeps each there as it ends. A status of tool_status.h.
int MeasureAll(const ProbCutOptions& o, const std::vector<Bitboard>& positions,
               Clock::time_point start, WorkerPool* pool, Measurers* w,
               std::vector<Measured>* measured) {
    measured->assign(positions.size(), Measured());
    std::vector<char> known(positions.size(), 0);
    char header[128];
    std::snprintf(header, sizeof header, "fit_probcut %d %u %d %d %zu\n", o.games, o.seed, o.depth,
                  o.endEmpties, positions.size());
    FILE* samples = nullptr;
    if (o.samples != nullptr &&
        (samples = ResumeSamples(o.samples, header, measured, &known)) == nullptr) {
        return kToolUsage;
    }
    std::vector<size_t> todo;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!known[i]) {
            todo.push_back(i);
        }
    }
    std::printf("%zu positions measured before, %zu to go\n", positions.size() - todo.size(),
                todo.size());
    std::fflush(stdout);
    std::mutex written;
    std::atomic<size_t> done{0};
    // The first failed write of the samples, after which the positions left
    // are not measured: no hours of work go where nothing keeps them.
    std::atomic<int> writeError{0};
    pool->Run(todo.size(), [&](size_t k, int t) {
        if (writeError != 0) {
            return;
        }
        const size_t i = todo[k];
        Measure(positions[i], o.depth, o.endEmpties, w->weights, &w->tables[static_cast<size_t>(t)],
                &w->endTables[static_cast<size_t>(t)], &(*measured)[i]);
        if (samples != nullptr) {
            const std::string line = SampleLine(i, (*measured)[i]);
            std::lock_guard<std::mutex> lock(written);
            errno = 0;
            if (std::fputs(line.c_str(), samples) < 0 || std::fflush(samples) != 0) {
                writeError = errno != 0 ? errno : EIO;
            }
        }
        const size_t count = ++done;
        if (count % 500 == 0) {
            std::fprintf(stderr, "%zu of %zu positions, %.1f s\n", count, todo.size(),
                         SecondsSince(start));
        }
    });
    if (writeError != 0) {
        std::fclose(samples);
        return ReportWriteFailure(kTool, o.samples, writeError);
    }
    if (samples != nullptr) {
        errno = 0;
        const bool whole = std::fflush(samples) == 0 && std::ferror(samples) == 0;
        const int error = errno;
        if (std::fclose(samples) != 0 || !whole) {
            return ReportWriteFailure(kTool, o.samples, whole ? errno : error);
        }
    }
    std::printf("searched in %.1f s\n\n", SecondsSince(start));
    return kToolDone;
}

// The line of every stage and depth, and a table of those fitted.
void FitMidgame(const ProbCutOptions& o, const std::vector<Measured>& measured,
                FittedLines* lines) {
    std::printf("| stage | empties | depth | shallow | pairs | a | b (discs) | sigma (discs) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int stage = 0; stage < kProbCutStages; ++stage) {
        for (int depth = kProbCutMinDepth; depth <= o.depth; ++depth) {
            const int shallow = ProbCutShallowDepth(depth);
            std::vector<ValuePair> pairs;
            for (const Measured& m : measured) {
                if (m.empties / kProbCutStageEmpties == stage && depth <= m.deepest &&
                    Evaluated(m.value[depth]) && Evaluated(m.value[shallow])) {
                    pairs.push_back({double(m.value[shallow]), double(m.value[depth])});
                }
            }
            const ProbCutLine line = FitLine(pairs, kFewestPairs);
            lines->midgame[stage][depth] = line;
            if (line.sigma > 0) {
                ++lines->count;
                std::printf("| %d | %d-%d | %d | %d | %zu | %.3f | %+.2f | %.2f |\n", stage,
                            stage * kProbCutStageEmpties, stage * kProbCutStageEmpties + 7, depth,
                            shallow, pairs.size(), double(line.a), double(line.b) / kDiscValue,
                            double(line.sigma) / kDiscValue);
            }
        }
    }
}

// The line of every number of empty squares solved, and a table of those
// fitted.
void FitEnd(const ProbCutOptions& o, const std::vector<Measured>& measured, FittedLines* lines) {
    std::printf("\n| empties | shallow | pairs | a | b (discs) | sigma (discs) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int empties = kProbCutEndMinEmpties; empties <= o.endEmpties; ++empties) {
        std::vector<ValuePair> pairs;
        for (const Measured& m : measured) {
            if (m.solved && m.empties == empties) {
                pairs.push_back({double(m.endShallow), double(m.exact * kDiscValue)});
            }
        }
        const ProbCutLine line = FitLine(pairs, kFewestPairs);
        lines->end[empties] = line;
        if (line.sigma > 0) {
            ++lines->count;
            std::printf("| %d | %d | %zu | %.3f | %+.2f | %.2f |\n", empties,
                        ProbCutEndShallowDepth(empties), pairs.size(), double(line.a),
                        double(line.b) / kDiscValue, double(line.sigma) / kDiscValue);
        }
    }
}

void ReportClearMoves(const ProbCutOptions& o, const std::vector<Measured>& measured) {
    std::printf(
        "\nA clearly best move (it beats every other by the margin at the shallow\n"
        "depth) against the move of the %d-ply search, positions searched %d plies:\n\n",
        o.depth, o.depth);
    std::printf("| shallow depth | margin (discs) | positions | clearly best | the same move |\n");
    std::printf("|---|---|---|---|---|\n");
    for (int i = 0; i < kClearCases; ++i) {
        int positionsDeep = 0;
        int clear = 0;
        int same = 0;
        for (const Measured& m : measured) {
            if (m.deepest == o.depth) {
                ++positionsDeep;
                clear += m.clearMove[i] != kPass;
                same += m.clearMove[i] != kPass && m.clearMove[i] == m.move;
            }
        }
        std::printf("| %d | %d | %d | %d | %d |\n", kClearDepths[i / 4],
                    kClearMargins[i % 4] / kDiscValue, positionsDeep, clear, same);
    }
}

// A status of tool_status.h.
int Write(const char* path, const FittedLines& lines) {
    const std::string source = TableSource(lines.midgame, lines.end);
    errno = 0;
    FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        return ReportWriteFailure(kTool, path, errno);
    }
    const bool whole = std::fputs(source.c_str(), out) >= 0;
    const int error = errno;
    if (std::fclose(out) != 0 || !whole) {
        return ReportWriteFailure(kTool, path, whole ? errno : error);
    }
    return kToolDone;
}

}  // namespace

int main(int argc, char** argv) {
    ProbCutOptions o;
    int status = kToolDone;
    if (!StartTool(argc, argv, kTool, ProbCutUsage(), ParseProbCutOptions, &o, &status)) {
        return status;
    }
    // The measurement takes hours: what would refuse its output says so now.
    status = CheckOutputs(kTool, {o.out, o.samples});
    if (status != kToolDone) {
        return status;
    }
    const auto start = Clock::now();
    Measurers measurers(o.threads);
    if (!measurers.Allocate()) {
        std::fputs("fit_probcut: out of memory\n", stderr);
        return kToolSomeFailed;
    }
    WorkerPool pool(o.threads);
    const std::vector<Bitboard> positions = Gather(o, start, &pool, &measurers);
    std::vector<Measured> measured;
    status = MeasureAll(o, positions, start, &pool, &measurers, &measured);
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    if (status != kToolDone) {
        return status;
    }
    FittedLines lines;
    FitMidgame(o, measured, &lines);
    FitEnd(o, measured, &lines);
    ReportClearMoves(o, measured);
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    if (const int written = Write(o.out, lines); written != kToolDone) {
        return written;
    }
    std::printf("\n%d lines fitted in %.1f s\n", lines.count, SecondsSince(start));
    if (const int printed = CheckPrinted(kTool); printed != kToolDone) {
        return printed;
    }
    return lines.count > 0 ? kToolDone : kToolSomeFailed;
}
