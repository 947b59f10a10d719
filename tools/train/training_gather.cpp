#include "tools/train/training_gather.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ai/search/pattern_weights.h"
#include "tools/common/output_check.h"
#include "tools/common/seconds_since.h"
#include "tools/common/tool_status.h"
#include "tools/train/training_positions.h"

namespace {

enum ChunkKind : uint32_t { kTrainingChunk = 0, kTestChunk = 1 };

// Games of the test set are numbered apart from the training games, so that
// no number of training games ever reaches them.
constexpr uint64_t kTestGameBase = uint64_t{1} << 40;

uint64_t GameSeed(uint64_t seed, uint64_t game) {
    return seed * 1000003u + game;
}

// Plays the chunk's games and solves the positions `solve` picks; the others
// stay unlabelled. With `byGame`, one thread solves a game's positions in
// turn on one table, each solve starting from what the one before left; else
// each position is a job of its own, the largest first, so that no thread is
// left with a long solve at the end.
template <typename Pick>
void MakeChunk(const TrainOptions& o, uint64_t firstSeed, bool byGame, TrainingWorkers* w,
               Pick solve, Chunk* chunk) {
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

// Reads each chunk of one set, making and writing those that are missing.
template <typename Pick>
int GatherChunks(const TrainOptions& o, uint32_t kind, const char* prefix, int games,
                 int chunkGames, uint64_t gameBase, Pick solve, TrainingWorkers* w, int* written,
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
                return kToolStopped;
            }
            const auto making = std::chrono::steady_clock::now();
            MakeChunk(
                o, GameSeed(o.seed, gameBase + chunk.key.firstGame), kind == kTrainingChunk, w,
                [&](const std::vector<Bitboard>& game) { return solve(game, rest); }, &chunk);
            errno = 0;
            if (!WriteChunk(path, chunk)) {
                return ReportWriteFailure("train_patterns", path.c_str(), errno);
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
    return kToolDone;
}

// The positions the fit takes from the training chunks.
std::vector<Labelled> FitPositions(const TrainOptions& o, const std::vector<Chunk>& chunks) {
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
    std::printf("%d games, %zu positions, %zu of them solved\n", o.games, positions.size(),
                exactCount);
    std::fflush(stdout);
    return positions;
}

}  // namespace

int GatherPositions(const TrainOptions& o, TrainingWorkers* w, std::vector<Chunk>* testChunks,
                    std::vector<Labelled>* positions) {
    int written = 0;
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
    int status = GatherChunks(o, kTestChunk, "test", o.testGames, std::min(o.chunkGames, 50),
                              kTestGameBase, testPick, w, &written, testChunks);
    if (status == kToolDone) {
        status = GatherChunks(o, kTrainingChunk, "games", o.games, o.chunkGames, 0, exactPick, w,
                              &written, &chunks);
    }
    if (status == kToolDone) {
        *positions = FitPositions(o, chunks);
    }
    return status;
}
