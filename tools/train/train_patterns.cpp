// Learns the pattern weights from positions the program plays and solves
// itself, stage by stage from the end of the game backwards, and writes
// them as the packed literal that the program is built with.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ai/search/pattern_weights.h"
#include "tools/common/seconds_since.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/common/worker_pool.h"
#include "tools/train/pattern_fit.h"
#include "tools/train/train_options.h"
#include "tools/train/training_chunks.h"
#include "tools/train/training_positions.h"

namespace {

struct Labelled {
    Bitboard board;
    int game;
    int label;
};

enum ChunkKind : uint32_t { kTrainingChunk = 0, kTestChunk = 1 };

// Games of the test set are numbered apart from the training games, so that
// no number of training games ever reaches them.
constexpr uint64_t kTestGameBase = uint64_t{1} << 40;

uint64_t GameSeed(uint64_t seed, uint64_t game) {
    return seed * 1000003u + game;
}

// What a run shares between its stages: threads, one table each.
struct Workers {
    WorkerPool pool;
    std::vector<std::unique_ptr<TranspositionTable>> tables;

    explicit Workers(int threads) : pool(threads) {}
    TranspositionTable* Table(int worker) { return tables[static_cast<size_t>(worker)].get(); }
};

// Plays the chunk's games and solves the positions `solve` picks; the others
// stay unlabelled. With `byGame`, one thread solves a game's positions in
// turn on one table, each solve starting from what the one before left; else
// each position is a job of its own, the largest first, so that no thread is
// left with a long solve at the end.
template <typename Pick>
void MakeChunk(const TrainOptions& o, uint64_t firstSeed, bool byGame, Workers* w, Pick solve,
               Chunk* chunk) {
    std::vector<std::vector<Bitboard>> played(chunk->key.games);
    const PatternWeights* weights = BuiltinPatternWeights();
    w->pool.Run(played.size(), [&](size_t g, int worker) {
        PlayTrainingGame(firstSeed + g, o.playDepth, weights, w->Table(worker), &played[g]);
    });
    std::vector<std::vector<ChunkPosition*>> toSolve(byGame ? played.size() : 1);
    chunk->games.assign(played.size(), {});
    for (size_t g = 0; g < played.size(); ++g) {
        std::vector<ChunkPosition>& game = chunk->games[g];
        game.reserve(played[g].size());
        for (const Bitboard& b : played[g]) {
            game.push_back({b, kUnlabelled});
        }
        std::vector<bool> picked = solve(played[g]);
        for (size_t i = 0; i < game.size(); ++i) {
            if (picked[i]) {
                toSolve[byGame ? g : 0].push_back(&game[i]);
            }
        }
    }
    if (byGame) {
        w->pool.Run(toSolve.size(), [&](size_t g, int worker) {
            TranspositionTable* table = w->Table(worker);
            table->Clear();
            for (ChunkPosition* p : toSolve[g]) {
                p->label = static_cast<int16_t>(ExactLabel(p->board, table, false));
            }
        });
        return;
    }
    std::vector<ChunkPosition*>& all = toSolve[0];
    std::stable_sort(all.begin(), all.end(), [](ChunkPosition* a, ChunkPosition* b) {
        return PopCount(Empties(a->board)) > PopCount(Empties(b->board));
    });
    w->pool.Run(all.size(), [&](size_t i, int worker) {
        all[i]->label = static_cast<int16_t>(ExactLabel(all[i]->board, w->Table(worker)));
    });
}

enum Gathered { kGathered = kToolDone, kNotWritten = kToolUsage, kStopped = kToolStopped };

// Reads each chunk of the run, making and writing those that are missing.
template <typename Pick>
Gathered GatherChunks(const TrainOptions& o, uint32_t kind, const char* prefix, int games,
                      int chunkGames, uint64_t gameBase, Pick solve, Workers* w, int* written,
                      std::vector<Chunk>* chunks) {
    const auto began = std::chrono::steady_clock::now();
    const int count = (games + chunkGames - 1) / chunkGames;
    int made = 0;
    size_t solved = 0;
    for (int c = 0; c < count; ++c) {
        Chunk chunk;
        chunk.key.seed = o.seed;
        chunk.key.kind = kind;
        chunk.key.playDepth = static_cast<uint32_t>(o.playDepth);
        const bool rest = kind == kTrainingChunk && c * chunkGames >= o.exactGames;
        chunk.key.exactEmpties =
            static_cast<uint32_t>(kind == kTestChunk ? o.testFrom * 100 + o.testTo
                                  : rest             ? 1000 + o.restEmpties
                                                     : o.exactEmpties);
        chunk.key.firstGame = static_cast<uint32_t>(c * chunkGames);
        chunk.key.games = static_cast<uint32_t>(std::min(chunkGames, games - c * chunkGames));
        const std::string path = ChunkPath(o.chunks, prefix, c);
        if (!ReadChunk(path, chunk.key, &chunk)) {
            if (o.stopAfter > 0 && *written >= o.stopAfter) {
                std::printf("stopped after %d chunks; the same command resumes\n", *written);
                return kStopped;
            }
            const auto making = std::chrono::steady_clock::now();
            MakeChunk(
                o, GameSeed(o.seed, gameBase + chunk.key.firstGame), kind == kTrainingChunk, w,
                [&](const std::vector<Bitboard>& game) { return solve(game, rest); }, &chunk);
            if (!WriteChunk(path, chunk)) {
                std::fprintf(stderr, "train_patterns: cannot write %s\n", path.c_str());
                return kNotWritten;
            }
            ++*written;
            ++made;
            size_t labels = 0;
            for (const auto& game : chunk.games) {
                for (const ChunkPosition& p : game) {
                    labels += p.label != kUnlabelled;
                }
            }
            solved += labels;
            std::printf("  %s: %u games, %zu solved, %.1f s (%d of %d)\n", path.c_str(),
                        chunk.key.games, labels, SecondsSince(making), c + 1, count);
            std::fflush(stdout);
        }
        chunks->push_back(std::move(chunk));
    }
    std::printf("%s: %d chunks of %d games, %d made now (%zu positions solved) in %.1f s\n", prefix,
                count, chunkGames, made, solved, SecondsSince(began));
    std::fflush(stdout);
    return kGathered;
}

// The root mean square error in discs, by number of empty squares, of two
// sets of weights on the exactly solved test positions.
void ReportTestError(const TrainOptions& o, const std::vector<Chunk>& chunks, const int16_t* before,
                     const int16_t* after) {
    std::printf("held-back test set, exact labels: error in discs\n");
    std::printf("empties positions  before   after\n");
    double sumBefore = 0.0;
    double sumAfter = 0.0;
    size_t all = 0;
    for (int e = o.testFrom; e <= o.testTo; ++e) {
        std::vector<FitSample> samples;
        for (const Chunk& c : chunks) {
            for (const auto& game : c.games) {
                for (const ChunkPosition& p : game) {
                    if (p.label != kUnlabelled && PopCount(Empties(p.board)) == e) {
                        samples.push_back(MakeFitSample(p.board, p.label));
                    }
                }
            }
        }
        const size_t stage = static_cast<size_t>(e / kPatternStageEmpties) * kPatternStageSize;
        const double b = before != nullptr ? RmsError(samples, before + stage) : 0.0;
        const double a = RmsError(samples, after + stage);
        sumBefore += b * b * static_cast<double>(samples.size());
        sumAfter += a * a * static_cast<double>(samples.size());
        all += samples.size();
        std::printf("%7d %9zu %7.2f %7.2f\n", e, samples.size(), b, a);
    }
    if (all > 0) {
        std::printf("    all %9zu %7.2f %7.2f\n", all,
                    std::sqrt(sumBefore / static_cast<double>(all)),
                    std::sqrt(sumAfter / static_cast<double>(all)));
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    TrainOptions o;
    if (!ParseTrainOptions(argc, argv, &o)) {
        return RefuseArguments(stderr, "train_patterns", "", TrainUsage());
    }
    const auto start = std::chrono::steady_clock::now();
    if (!MakeFolder(o.chunks)) {
        std::fprintf(stderr, "train_patterns: cannot make the folder %s\n", o.chunks.c_str());
        return kToolUsage;
    }
    Workers w(o.threads);
    for (int i = 0; i < w.pool.Size(); ++i) {
        w.tables.emplace_back(new TranspositionTable());
        if (!w.tables.back()->Allocate(18)) {
            std::fprintf(stderr, "train_patterns: out of memory\n");
            return kToolUsage;
        }
    }
    int written = 0;
    std::vector<Chunk> testChunks;
    // One position of each number of empty squares in range, the first of
    // the game's (a pass repeats a count).
    const auto testPick = [&o](const std::vector<Bitboard>& game, bool) {
        std::vector<bool> pick(game.size(), false);
        std::vector<bool> seen(61, false);
        for (size_t i = 0; i < game.size(); ++i) {
            const int e = PopCount(Empties(game[i]));
            if (e >= o.testFrom && e <= o.testTo && !seen[static_cast<size_t>(e)]) {
                pick[i] = true;
                seen[static_cast<size_t>(e)] = true;
            }
        }
        return pick;
    };
    const auto exactPick = [&o](const std::vector<Bitboard>& game, bool rest) {
        std::vector<bool> pick(game.size());
        for (size_t i = 0; i < game.size(); ++i) {
            pick[i] = PopCount(Empties(game[i])) <= (rest ? o.restEmpties : o.exactEmpties);
        }
        return pick;
    };
    std::vector<Chunk> chunks;
    // The test set's solves are long: smaller chunks lose less when stopped.
    Gathered gathered = GatherChunks(o, kTestChunk, "test", o.testGames, std::min(o.chunkGames, 50),
                                     kTestGameBase, testPick, &w, &written, &testChunks);
    if (gathered == kGathered) {
        gathered = GatherChunks(o, kTrainingChunk, "games", o.games, o.chunkGames, 0, exactPick, &w,
                                &written, &chunks);
    }
    if (gathered != kGathered) {
        return gathered;
    }

    std::vector<Labelled> positions;
    size_t exactCount = 0;
    for (const Chunk& c : chunks) {
        for (size_t g = 0; g < c.games.size(); ++g) {
            for (const ChunkPosition& p : c.games[g]) {
                // Positions of the solved range that were left unsolved.
                if (p.label == kUnlabelled && PopCount(Empties(p.board)) <= o.exactEmpties) {
                    continue;
                }
                positions.push_back({p.board, static_cast<int>(c.key.firstGame + g), p.label});
                exactCount += p.label != kUnlabelled;
            }
        }
    }
    chunks.clear();
    chunks.shrink_to_fit();
    std::printf("%d games, %zu positions, %zu of them solved\n", o.games, positions.size(),
                exactCount);
    std::fflush(stdout);

    const size_t count = size_t{kPatternStages} * kPatternStageSize;
    std::unique_ptr<int16_t[]> stored(new (std::nothrow) int16_t[count]());
    if (stored == nullptr) {
        std::fprintf(stderr, "train_patterns: out of memory\n");
        return kToolUsage;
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
        w.pool.Run(searched.size(), [&](size_t i, int worker) {
            Labelled& p = positions[searched[i]];
            p.label = SearchLabel(p.board, o.labelDepth, weights, w.Table(worker));
        });
        // The stage learns from the two empty-square counts on each side of
        // it too, for more data: those below fitted already, those above
        // when they are solved (their searches need this stage).
        std::vector<FitSample> fitted;
        std::vector<FitSample> held;
        for (const Labelled& p : positions) {
            const int empties = PopCount(Empties(p.board));
            if (heldBack(p) && empties >= low && empties <= high) {
                held.push_back(MakeFitSample(p.board, p.label));
            } else if (!heldBack(p) && empties >= low - 2 && empties <= high + 2 &&
                       p.label != kUnlabelled) {
                fitted.push_back(MakeFitSample(p.board, p.label));
            }
        }
        int16_t* stageWeights =
            stored.get() + size_t{static_cast<unsigned>(stage)} * kPatternStageSize;
        const double before = RmsError(held, stageWeights);
        if (!fitted.empty()) {
            std::vector<float> fit;
            FitStage(fitted, o.fit, &fit, &w.pool);
            StoreStage(fit, stageWeights);
        }
        const double after = RmsError(held, stageWeights);
        if (!held.empty() && !fitted.empty() && after >= before) {
            lowered = false;
        }
        std::printf("%5d %3d-%-3d %9zu %7zu %5zu %13.2f %12.2f %5.1f s\n", stage, low, high,
                    searched.size(), fitted.size(), held.size(), before, after,
                    SecondsSince(began));
        std::fflush(stdout);
    }
    const PatternWeights* builtin = BuiltinPatternWeights();
    ReportTestError(o, testChunks, builtin != nullptr ? builtin->weights : nullptr, stored.get());
    if (o.out != nullptr) {
        FILE* f = std::fopen(o.out, "wb");
        const std::string packed = PackWeights(stored.get(), count);
        const bool whole =
            f != nullptr && std::fwrite(packed.data(), 1, packed.size(), f) == packed.size();
        if (f == nullptr || std::fclose(f) != 0 || !whole) {
            std::fprintf(stderr, "train_patterns: cannot write %s\n", o.out);
            return kToolUsage;
        }
        std::printf("%zu bytes written to %s\n", packed.size(), o.out);
    }
    std::printf("total %.1f s; the held-back error %s\n", SecondsSince(start),
                lowered ? "fell in every stage" : "did NOT fall in every stage");
    return lowered ? kToolDone : kToolSomeFailed;
}
