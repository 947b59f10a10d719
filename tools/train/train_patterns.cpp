// Learns the pattern weights from positions the program plays and solves
// itself, stage by stage from the end of the game backwards, and writes
// them as the packed literal that the program is built with.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ai/search/pattern_weights.h"
#include "tools/train/pattern_fit.h"
#include "tools/train/training_positions.h"
#include "tools/train/worker_pool.h"

namespace {

struct Options {
    uint64_t seed = 1;
    int games = 1000;
    int exactEmpties = 18;
    int playDepth = 3;
    int labelDepth = kPatternStageEmpties;
    int threads = 6;
    FitSettings fit;
    const char* out = nullptr;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) {
            return false;
        }
        const char* name = argv[i];
        const char* value = argv[++i];
        const long n = std::strtol(value, nullptr, 10);
        if (std::strcmp(name, "--seed") == 0) {
            o->seed = static_cast<uint64_t>(n);
        } else if (std::strcmp(name, "--games") == 0 && n > 0) {
            o->games = static_cast<int>(n);
        } else if (std::strcmp(name, "--exact") == 0 && n >= 0 && n <= 30) {
            o->exactEmpties = static_cast<int>(n);
        } else if (std::strcmp(name, "--play-depth") == 0 && n >= 1 && n <= 10) {
            o->playDepth = static_cast<int>(n);
        } else if (std::strcmp(name, "--threads") == 0 && n >= 1 && n <= 64) {
            o->threads = static_cast<int>(n);
        } else if (std::strcmp(name, "--epochs") == 0 && n >= 1) {
            o->fit.epochs = static_cast<int>(n);
        } else if (std::strcmp(name, "--out") == 0) {
            o->out = value;
        } else {
            return false;
        }
    }
    return true;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Labelled {
    Bitboard board;
    int game;
    int label;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, &o)) {
        std::fprintf(stderr,
                     "usage: train_patterns [--seed N] [--games N] [--exact EMPTIES]\n"
                     "  [--play-depth D] [--threads N] [--epochs N] [--out FILE]\n"
                     "  Plays GAMES games of the search player against itself, labels their\n"
                     "  positions (exactly from EMPTIES empty squares down, above by searches\n"
                     "  with the stages already fitted), fits each stage on nine games of\n"
                     "  ten and reports its error on the tenth. FILE receives the weights\n"
                     "  packed, as ai/search/pattern_weights.bin holds them.\n"
                     "  Exits with 1 when a fitted stage does not do better than 0.\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    WorkerPool pool(o.threads);

    std::vector<std::vector<Bitboard>> games(static_cast<size_t>(o.games));
    pool.Run(games.size(), [&](size_t g, int) {
        PlaySelfPlayGame(o.seed * 1000003u + g, o.playDepth, &games[g]);
    });
    std::vector<Labelled> positions;
    for (size_t g = 0; g < games.size(); ++g) {
        for (const Bitboard& b : games[g]) {
            positions.push_back({b, static_cast<int>(g), 0});
        }
    }
    std::printf("%d games, %zu positions, played in %.1f s\n", o.games, positions.size(),
                Seconds(start));
    std::fflush(stdout);

    std::vector<std::unique_ptr<TranspositionTable>> tables;
    for (int i = 0; i < pool.Size(); ++i) {
        tables.emplace_back(new TranspositionTable());
        if (!tables.back()->Allocate(16)) {
            std::fprintf(stderr, "train_patterns: out of memory\n");
            return 2;
        }
    }
    std::vector<size_t> exact;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (PopCount(Empties(positions[i].board)) <= o.exactEmpties) {
            exact.push_back(i);
        }
    }
    const auto solving = std::chrono::steady_clock::now();
    // In tenths, so that a long run shows how far it is.
    for (size_t part = 0; part < 10; ++part) {
        const size_t from = exact.size() * part / 10;
        const size_t to = exact.size() * (part + 1) / 10;
        pool.Run(to - from, [&](size_t i, int worker) {
            Labelled& p = positions[exact[from + i]];
            p.label = ExactLabel(p.board, tables[static_cast<size_t>(worker)].get());
        });
        std::printf("  solved %zu in %.1f s\n", to, Seconds(solving));
        std::fflush(stdout);
    }
    std::printf("%zu positions of %d or fewer empty squares solved in %.1f s\n", exact.size(),
                o.exactEmpties, Seconds(solving));

    const size_t count = size_t{kPatternStages} * kPatternStageSize;
    std::unique_ptr<int16_t[]> stored(new (std::nothrow) int16_t[count]());
    if (stored == nullptr) {
        std::fprintf(stderr, "train_patterns: out of memory\n");
        return 2;
    }
    const PatternWeights weights{stored.get()};
    // Nine games of ten are fitted; the tenth is held back to measure.
    const auto heldBack = [](const Labelled& p) { return p.game % 10 == 9; };
    bool lowered = true;
    std::printf("stage empties  searched  fitted  held  error before  error after  time\n");
    for (int stage = 0; stage < kPatternStages; ++stage) {
        const auto began = std::chrono::steady_clock::now();
        const int low = stage * kPatternStageEmpties;
        const int high = low + kPatternStageEmpties - 1;
        std::vector<size_t> searched;
        for (size_t i = 0; i < positions.size(); ++i) {
            const int empties = PopCount(Empties(positions[i].board));
            if (empties >= low && empties <= high && empties > o.exactEmpties) {
                searched.push_back(i);
            }
        }
        // The leaves of these searches lie in the stages already fitted.
        pool.Run(searched.size(), [&](size_t i, int worker) {
            Labelled& p = positions[searched[i]];
            p.label = SearchLabel(p.board, o.labelDepth, weights,
                                  tables[static_cast<size_t>(worker)].get());
        });
        // The stage learns from the top of the one below too, for more data.
        std::vector<FitSample> fitted;
        std::vector<FitSample> held;
        for (const Labelled& p : positions) {
            const int empties = PopCount(Empties(p.board));
            if (heldBack(p) && empties >= low && empties <= high) {
                held.push_back(MakeFitSample(p.board, p.label));
            } else if (!heldBack(p) && empties >= low - 2 && empties <= high) {
                fitted.push_back(MakeFitSample(p.board, p.label));
            }
        }
        int16_t* stageWeights =
            stored.get() + size_t{static_cast<unsigned>(stage)} * kPatternStageSize;
        const double before = RmsError(held, stageWeights);
        if (!fitted.empty()) {
            std::vector<float> w;
            FitStage(fitted, o.fit, &w);
            StoreStage(w, stageWeights);
        }
        const double after = RmsError(held, stageWeights);
        if (!held.empty() && !fitted.empty() && after >= before) {
            lowered = false;
        }
        std::printf("%5d %3d-%-3d %9zu %7zu %5zu %13.2f %12.2f %5.1f s\n", stage, low, high,
                    searched.size(), fitted.size(), held.size(), before, after, Seconds(began));
        std::fflush(stdout);
    }
    if (o.out != nullptr) {
        FILE* f = std::fopen(o.out, "wb");
        const std::string packed = PackWeights(stored.get(), count);
        const bool written =
            f != nullptr && std::fwrite(packed.data(), 1, packed.size(), f) == packed.size();
        if (f == nullptr || std::fclose(f) != 0 || !written) {
            std::fprintf(stderr, "train_patterns: cannot write %s\n", o.out);
            return 2;
        }
        std::printf("%zu bytes written to %s\n", packed.size(), o.out);
    }
    std::printf("total %.1f s; the held-back error %s\n", Seconds(start),
                lowered ? "fell in every stage" : "did NOT fall in every stage");
    return lowered ? 0 : 1;
}
