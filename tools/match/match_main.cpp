// Plays computer players against each other and reports the results, and
// how long the first player's moves took.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "ai/search/position_line.h"
#include "ai/search_ai.h"
#include "tools/common/flushed.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/match/match_game.h"
#include "tools/match/match_options.h"
#include "tools/match/match_players.h"

namespace {

// What the games are played with.
struct Match {
    MatchOptions options;
    std::unique_ptr<AIPlayer> first;
    std::unique_ptr<AIPlayer> second;
    FILE* saveTo = nullptr;  // null: nothing saved
};

// The first player's results and its moves' times.
struct Tally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int refused = 0;
    int64_t longest = 0;
    int64_t total = 0;
    int moves = 0;
};

// The position as a line for the solve tool.
std::string SolveLine(const Board& board, Disc toMove) {
    PositionLine line;
    // The bitboard is read from the side to move, so the line needs the colour separately to tell
    // whose discs are whose.
    ReadBitboard(&board, toMove, &line.board);
    line.blackToMove = toMove == BLACK;
    return FormatPositionLine(line);
}

// Says what could not be written, and closes the file of saved positions.
int WriteFailed(const char* what, FILE* saveTo) {
    // Taken before fclose, which can change errno. It can be 0 when only the stream's error flag
    // told of the failure, and EIO then stands in for the reason.
    const int error = errno != 0 ? errno : EIO;
    if (saveTo != nullptr) {
        std::fclose(saveTo);
    }
    std::fprintf(stderr, "match: cannot write %s: %s\n", what, std::strerror(error));
    return kToolWriteFailed;
}

// The options, the players and the file of saved positions: false when
// there is nothing to play, with the status to end with in *status.
bool Parse(int argc, char** argv, Match* m, int* status) {
    std::string error;
    const ToolRequest request = ParseMatchOptions(argc, argv, &m->options, &error);
    if (request != ToolRequest::kRun) {
        *status = AnswerRequest(request, "match", error, MatchUsage());
        return false;
    }
    const MatchOptions& o = m->options;
    m->first.reset(CreateMatchPlayer(o.first, o.threads));
    m->second.reset(CreateMatchPlayer(o.second, o.threads));
    for (const auto& [player, name] :
         {std::make_pair(m->first.get(), o.first), std::make_pair(m->second.get(), o.second)}) {
        if (player == nullptr) {
            *status = RefuseArguments(stderr, "match",
                                      std::string("unknown player ") + name + PlayerRange(name),
                                      MatchUsage());
            return false;
        }
    }
    if (o.randomPlies == 0 && o.games > 2 && !PlayerVaries(m->first.get()) &&
        !PlayerVaries(m->second.get())) {
        std::fprintf(stderr,
                     "match: %s and %s choose alike in every game: without RANDOM_PLIES "
                     "every game of a colour is the same game\n",
                     o.first, o.second);
    }
    if (o.savePath != nullptr) {
        m->saveTo = std::fopen(o.savePath, "a");
        if (m->saveTo == nullptr) {
            std::fprintf(stderr, "match: cannot write %s: %s\n", o.savePath, std::strerror(errno));
            *status = kToolUsage;
            return false;
        }
        // A device that refuses every write says so before the first game.
        if (const int refused = ProbeWrite(m->saveTo); refused != 0) {
            errno = refused;
            *status = WriteFailed(o.savePath, m->saveTo);
            m->saveTo = nullptr;
            return false;
        }
    }
    return true;
}

// Plays one game from the opening `opening` draws, and counts it.
void PlayOne(const Match& m, int game, std::mt19937 opening, Tally* t) {
    const MatchOptions& o = m.options;
    const bool firstIsBlack = game % 2 == 0;
    const TurnWatcher save = [&](const Board& board, Disc toMove) {
        int32_t black = 0;
        int32_t white = 0;
        board.CountDiscs(&black, &white);
        if (m.saveTo != nullptr && 64 - black - white == o.saveEmpties) {
            std::fprintf(m.saveTo, "%s\n", SolveLine(board, toMove).c_str());
        }
    };
    // The players' own generators, fixed by the seed and the game.
    for (AIPlayer* player : {m.first.get(), m.second.get()}) {
        if (auto* search = dynamic_cast<SearchAI*>(player)) {
            search->SeedVariety(
                (static_cast<uint64_t>(o.seed) << 32 | static_cast<uint32_t>(game)) * 2 +
                (player == m.first.get() ? 0 : 1));
        }
    }
    AIPlayer* blackPlayer = firstIsBlack ? m.first.get() : m.second.get();
    AIPlayer* whitePlayer = firstIsBlack ? m.second.get() : m.first.get();
    const GameRecord r = PlayGame(blackPlayer, whitePlayer, o.randomPlies, &opening, save);
    const int seat = firstIsBlack ? 0 : 1;
    const int own = firstIsBlack ? r.black : r.white;
    const int other = firstIsBlack ? r.white : r.black;
    t->wins += own > other;
    t->draws += own == other;
    t->losses += own < other;
    t->refused += r.refused;
    t->longest = r.longestMicros[seat] > t->longest ? r.longestMicros[seat] : t->longest;
    t->total += r.totalMicros[seat];
    t->moves += r.moves[seat];
    std::printf("game %d: %s as %s %d - %d%s; its longest move %.3f s\n", game + 1, o.first,
                firstIsBlack ? "black" : "white", own, other, r.refused ? " (refused)" : "",
                static_cast<double>(r.longestMicros[seat]) / 1e6);
}

// Every game, a line each: kToolDone, or the status of a failed write.
int Play(const Match& m, Tally* t) {
    const MatchOptions& o = m.options;
    // The random player seeds the shared generator when it is made.
    std::srand(o.seed);
    std::mt19937 openings(o.seed);
    std::mt19937 rng;
    for (int game = 0; game < o.games; ++game) {
        // Both games of a pair open alike, each player black in one.
        if (game % 2 == 0) {
            rng.seed(openings());
        }
        PlayOne(m, game, rng, t);
        if (!Flushed(stdout) || (m.saveTo != nullptr && !Flushed(m.saveTo))) {
            return WriteFailed(
                m.saveTo != nullptr && std::ferror(m.saveTo) ? o.savePath : "the results",
                m.saveTo);
        }
    }
    return kToolDone;
}

int Report(const Match& m, const Tally& t) {
    const MatchOptions& o = m.options;
    std::printf(
        "%s against %s: %d won, %d drawn, %d lost, %d refused; %d moves, longest %.3f s, "
        "mean %.3f s\n",
        o.first, o.second, t.wins, t.draws, t.losses, t.refused, t.moves,
        static_cast<double>(t.longest) / 1e6,
        t.moves > 0 ? static_cast<double>(t.total) / t.moves / 1e6 : 0.0);
    if (!Flushed(stdout)) {
        return WriteFailed("the results", m.saveTo);
    }
    if (m.saveTo != nullptr && std::fclose(m.saveTo) != 0) {
        return WriteFailed(o.savePath, nullptr);
    }
    return t.refused > 0 ? kToolSomeFailed : kToolDone;
}

}  // namespace

int main(int argc, char** argv) {
    PrepareToolOutput();
    Match match;
    int status = kToolDone;
    if (!Parse(argc, argv, &match, &status)) {
        return status;
    }
    Tally tally;
    const int played = Play(match, &tally);
    if (played != kToolDone) {
        return played;
    }
    return Report(match, tally);
}
