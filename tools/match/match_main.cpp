// Plays computer players against each other and reports the results, and
// how long the first player's moves took.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "ai/random_ai.h"
#include "ai/search/position_line.h"
#include "ai/search_ai.h"
#include "ai/search_levels.h"
#include "tools/common/flushed.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/match/greedy_ai.h"
#include "tools/match/match_game.h"
#include "tools/match/match_options.h"
#include "tools/match/two_ply_ai.h"

namespace {

// "depthD" is the search player without a clock, D plies deep, exact from 14
// empty squares; "classicD" the same with the hand-set evaluation, and
// "depthD-TERM" with it without one term, "depthD+TERM" with that term
// weighing double; "depthD/P" plays P % of its moves unsearched and solves
// no ending, as the weakest level does.
AIPlayer* CreateFixedDepth(const char* digits, bool classic, int threads) {
    char* end = nullptr;
    const long depth = std::strtol(digits, &end, 10);
    if (end == digits || depth < 1 || depth > 60) {
        return nullptr;
    }
    SearchSettings settings;
    settings.budgetMicros = 0;
    settings.maxDepth = static_cast<int>(depth);
    settings.exactEmpties = 14;
    settings.threads = threads;
    // Every move to the full depth.
    settings.selective = SelectiveSettings();
    if (classic || *end == '-' || *end == '+') {
        settings.handSet = true;
    }
    if (*end == '/') {
        const char* percent = end + 1;
        settings.blunderPercent = static_cast<int>(std::strtol(percent, &end, 10));
        settings.exactEmpties = 0;
        if (end == percent || settings.blunderPercent < 0 || settings.blunderPercent > 100) {
            return nullptr;
        }
    }
    EvaluationWeights& w = settings.weights;
    const struct {
        const char* name;
        int* weight;
    } terms[] = {{"mobility", &w.mobility}, {"frontier", &w.frontier}, {"corner", &w.corner},
                 {"xsquare", &w.xSquare},   {"csquare", &w.cSquare},   {"stable", &w.stable},
                 {"parity", &w.parity}};
    if (*end == '-' || *end == '+') {
        bool known = false;
        for (const auto& term : terms) {
            if (std::strcmp(end + 1, term.name) == 0) {
                *term.weight = *end == '-' ? 0 : 2 * *term.weight;
                known = true;
            }
        }
        if (!known) {
            return nullptr;
        }
    } else if (*end != '\0') {
        return nullptr;
    }
    return new SearchAI(settings);
}

AIPlayer* Create(const char* name, int threads) {
    if (std::strcmp(name, "search") == 0) {
        SearchSettings settings;
        settings.threads = threads;
        return new SearchAI(settings);
    }
    if (std::strncmp(name, "depth", 5) == 0) {
        return CreateFixedDepth(name + 5, false, threads);
    }
    if (std::strcmp(name, "classic") == 0) {
        SearchSettings settings;
        settings.handSet = true;
        settings.threads = threads;
        return new SearchAI(settings);
    }
    if (std::strncmp(name, "classic", 7) == 0) {
        return CreateFixedDepth(name + 7, true, threads);
    }
    if (std::strncmp(name, "lv", 2) == 0 && name[2] >= '1' && name[2] < '1' + kSearchLevels &&
        name[3] == '\0') {
        SearchSettings settings = SearchLevelSettings(name[2] - '0');
        settings.threads = threads;
        return new SearchAI(settings);
    }
    if (std::strcmp(name, "greedy") == 0) {
        return new GreedyAI();
    }
    if (std::strcmp(name, "random") == 0) {
        return CreateRandomAI();
    }
    if (std::strcmp(name, "twoply") == 0) {
        return new TwoPlyAI();
    }
    return nullptr;
}

// Why a name that looks like a player's is not one: its valid range.
const char* PlayerRange(const char* name) {
    if (std::strncmp(name, "lv", 2) == 0) {
        return " (lv1 to lv6)";
    }
    const char* digits = std::strncmp(name, "depth", 5) == 0     ? name + 5
                         : std::strncmp(name, "classic", 7) == 0 ? name + 7
                                                                 : nullptr;
    if (digits == nullptr || *digits == '\0') {
        return "";
    }
    char* end = nullptr;
    const long depth = std::strtol(digits, &end, 10);
    if (end == digits || depth < 1 || depth > 60) {
        return " (D is 1 to 60)";
    }
    if (*end == '/') {
        return " (P is 0 to 100)";
    }
    return " (TERM is mobility, frontier, corner, xsquare, csquare, stable or parity)";
}

// Whether a player may choose differently in two games from one position:
// the random player, and the search player drawing among near-equal moves.
bool Varies(const AIPlayer* player) {
    if (const auto* search = dynamic_cast<const SearchAI*>(player)) {
        return search->Varies();
    }
    return dynamic_cast<const RandomAI*>(player) != nullptr;
}

// The position as a line for the solve tool.
std::string SolveLine(const Board& board, Disc toMove) {
    PositionLine line;
    ReadBitboard(&board, toMove, &line.board);
    line.blackToMove = toMove == BLACK;
    return FormatPositionLine(line);
}

// Says what could not be written, and closes the file of saved positions.
int WriteFailed(const char* what, FILE* saveTo) {
    const int error = errno != 0 ? errno : EIO;
    if (saveTo != nullptr) {
        std::fclose(saveTo);
    }
    std::fprintf(stderr, "match: cannot write %s: %s\n", what, std::strerror(error));
    return kToolWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
    PrepareToolOutput();
    MatchOptions options;
    std::string error;
    const ToolRequest request = ParseMatchOptions(argc, argv, &options, &error);
    if (request != ToolRequest::kRun) {
        return AnswerRequest(request, "match", error, MatchUsage());
    }
    const int saveEmpties = options.saveEmpties;
    const int games = options.games;
    const unsigned seed = options.seed;
    const int randomPlies = options.randomPlies;
    std::unique_ptr<AIPlayer> first(Create(options.first, options.threads));
    std::unique_ptr<AIPlayer> second(Create(options.second, options.threads));
    for (const auto& [player, name] : {std::make_pair(first.get(), options.first),
                                       std::make_pair(second.get(), options.second)}) {
        if (player == nullptr) {
            return RefuseArguments(stderr, "match",
                                   std::string("unknown player ") + name + PlayerRange(name),
                                   MatchUsage());
        }
    }
    if (randomPlies == 0 && games > 2 && !Varies(first.get()) && !Varies(second.get())) {
        std::fprintf(stderr,
                     "match: %s and %s choose alike in every game: without RANDOM_PLIES "
                     "every game of a colour is the same game\n",
                     options.first, options.second);
    }
    FILE* saveTo = nullptr;
    if (options.savePath != nullptr) {
        saveTo = std::fopen(options.savePath, "a");
        if (saveTo == nullptr) {
            std::fprintf(stderr, "match: cannot write %s: %s\n", options.savePath,
                         std::strerror(errno));
            return kToolUsage;
        }
    }
    // The random player seeds the shared generator when it is made.
    std::srand(seed);
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int refused = 0;
    int64_t longest = 0;
    int64_t total = 0;
    int moves = 0;
    std::mt19937 openings(seed);
    std::mt19937 rng;
    for (int game = 0; game < games; ++game) {
        const bool firstIsBlack = game % 2 == 0;
        if (firstIsBlack) {
            rng.seed(openings());
        }
        std::mt19937 opening = rng;
        const TurnWatcher save = [&](const Board& board, Disc toMove) {
            int32_t black = 0;
            int32_t white = 0;
            board.CountDiscs(&black, &white);
            if (saveTo != nullptr && 64 - black - white == saveEmpties) {
                std::fprintf(saveTo, "%s\n", SolveLine(board, toMove).c_str());
            }
        };
        // The players' own generators, fixed by the seed and the game.
        for (AIPlayer* player : {first.get(), second.get()}) {
            if (auto* search = dynamic_cast<SearchAI*>(player)) {
                search->SeedVariety(
                    (static_cast<uint64_t>(seed) << 32 | static_cast<uint32_t>(game)) * 2 +
                    (player == first.get() ? 0 : 1));
            }
        }
        AIPlayer* blackPlayer = firstIsBlack ? first.get() : second.get();
        AIPlayer* whitePlayer = firstIsBlack ? second.get() : first.get();
        const GameRecord r = PlayGame(blackPlayer, whitePlayer, randomPlies, &opening, save);
        const int seat = firstIsBlack ? 0 : 1;
        const int own = firstIsBlack ? r.black : r.white;
        const int other = firstIsBlack ? r.white : r.black;
        wins += own > other;
        draws += own == other;
        losses += own < other;
        refused += r.refused;
        longest = r.longestMicros[seat] > longest ? r.longestMicros[seat] : longest;
        total += r.totalMicros[seat];
        moves += r.moves[seat];
        std::printf("game %d: %s as %s %d - %d%s; its longest move %.3f s\n", game + 1,
                    options.first, firstIsBlack ? "black" : "white", own, other,
                    r.refused ? " (refused)" : "",
                    static_cast<double>(r.longestMicros[seat]) / 1e6);
        if (!Flushed(stdout) || (saveTo != nullptr && !Flushed(saveTo))) {
            return WriteFailed(
                saveTo != nullptr && std::ferror(saveTo) ? options.savePath : "the results",
                saveTo);
        }
    }
    std::printf(
        "%s against %s: %d won, %d drawn, %d lost, %d refused; %d moves, longest %.3f s, "
        "mean %.3f s\n",
        options.first, options.second, wins, draws, losses, refused, moves,
        static_cast<double>(longest) / 1e6,
        moves > 0 ? static_cast<double>(total) / moves / 1e6 : 0.0);
    if (!Flushed(stdout)) {
        return WriteFailed("the results", saveTo);
    }
    if (saveTo != nullptr && std::fclose(saveTo) != 0) {
        return WriteFailed(options.savePath, nullptr);
    }
    return refused > 0 ? kToolSomeFailed : kToolDone;
}
