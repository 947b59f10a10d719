#include "tools/solve/solve_lines.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "ai/search/endgame_solver.h"
#include "ai/search/midgame_search.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/position_line.h"
#include "ai/search/score_scale.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"
#include "tools/common/flushed.h"
#include "tools/common/seconds_since.h"
#include "tools/common/tool_status.h"
#include "tools/solve/line_reader.h"
#include "tools/solve/plain_solver.h"

namespace {

// With a time limit the exact solve may take this share (1/n) of it; the
// search player's search has the rest, less a margin for a busy machine. A
// node budget is shared the same way.
constexpr int64_t kSolveShare = 2;
constexpr int64_t kStopMarginShare = 32;
// Multi-ProbCut's confidences, those of the strongest player
// (kStrongestSelective).
constexpr SelectiveSettings kToolSelective{1.5, 2.0};

std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Signed(int score) {
    return (score > 0 ? "+" : "") + std::to_string(score);
}

struct Answer {
    int move = kPass;
    int score = 0;  // exact: discs; else hundredths of a disc
    bool exact = true;
    int depth = 0;  // of the search that gave an estimate
    uint64_t nodes = 0;
    std::string idle;  // each thread's idle share, when asked
};

// "; idle 3% 12% ..": the share of the solve each thread waited, the
// caller's first.
std::string IdleShares(const SolverTeam& team) {
    std::string text = "; idle";
    for (int thread = 0; thread < team.Threads(); ++thread) {
        text += Format(" %.0f%%", 100 * team.IdleShare(thread));
    }
    return text;
}

Answer Solve(const Bitboard& b, TranspositionTable* table, const SolveOptions& options,
             ThreadPool* pool) {
    const double seconds = options.seconds;
    const int64_t budget = std::llround(seconds * 1e6);
    const SearchClock total(budget);
    Answer answer;
    if (table != nullptr) {
        table->Clear();
    }
    // At least a microsecond: a budget of 0 would mean no limit.
    const SearchClock solveClock(budget > 0 ? (budget / kSolveShare > 0 ? budget / kSolveShare : 1)
                                            : 0);
    SolverTeam solver(pool, table, Evaluator(BuiltinPatternWeights()));
    solver.LimitNodes(static_cast<uint64_t>(options.nodes / kSolveShare));
    solver.CountIdle(options.idle);
    const SolveResult solved = solver.Solve(b, solveClock);
    answer.nodes = solver.Nodes();
    if (options.idle) {
        answer.idle = IdleShares(solver);
    }
    if (solved.complete) {
        answer.move = solved.move;
        answer.score = solved.score;
        return answer;
    }
    // The solver's bounds are not the search's scores.
    if (table != nullptr) {
        table->Clear();
    }
    const int64_t left = budget - budget / kStopMarginShare - total.ElapsedMicros();
    const SearchClock searchClock(budget > 0 ? (left > 0 ? left : 1) : 0);
    // As the strongest player searches: the learnt evaluation and its cuts.
    SearchTeam search(pool, table, Evaluator(BuiltinPatternWeights()));
    search.SetSelective(kToolSelective);
    search.LimitNodes(static_cast<uint64_t>(options.nodes - options.nodes / kSolveShare));
    // A side that must pass has no move to weigh: the estimate is that of
    // the position after the pass, seen from the other side.
    const bool passes = LegalMoves(b.player, b.opponent) == 0;
    const SearchResult searched = search.Run(passes ? Passed(b) : b, 60, searchClock);
    answer.move = passes ? kPass : searched.move;
    // A finished game's score beside a bonus no evaluation reaches: the
    // estimate shows the discs alone.
    answer.score = WithoutWinBonus(passes ? -searched.score : searched.score);
    answer.exact = false;
    answer.depth = searched.depth;
    answer.nodes += search.Nodes();
    return answer;
}

std::string EmptiesText(int empties) {
    return std::to_string(empties) + (empties == 1 ? " empty" : " empties");
}

std::string Describe(int64_t lineNumber, const PositionLine& position, const Answer& answer,
                     double seconds, int threads) {
    const double rate = seconds > 0 ? static_cast<double>(answer.nodes) / seconds / 1e6 : 0;
    std::string text = "line " + std::to_string(lineNumber) + ": " +
                       EmptiesText(PopCount(Empties(position.board))) + ", " +
                       (position.blackToMove ? 'X' : 'O') + " to move: best " +
                       SquareName(answer.move);
    if (answer.exact) {
        text += ", score " + Signed(answer.score);
    } else {
        text += ", estimate " + Format("%+.2f", answer.score / static_cast<double>(kDiscValue)) +
                " (not exact: searched " + std::to_string(answer.depth) +
                (answer.depth == 1 ? " ply)" : " plies)");
    }
    return text + ", " + std::to_string(answer.nodes) + " nodes, " + Format("%.3f", seconds) +
           " s, " + Format("%.1f", rate) + " M nodes/s on " + std::to_string(threads) +
           (threads == 1 ? " thread" : " threads") + answer.idle;
}

int Failed(FILE* err, int status, const char* what, const char* name, int error) {
    std::fprintf(err, "solve: cannot %s %s: %s\n", what, name,
                 std::strerror(error != 0 ? error : EIO));
    return status;
}

}  // namespace

int SolveLines(FILE* in, FILE* out, FILE* err, TranspositionTable* table,
               const SolveOptions& options, ThreadPool* pool) {
    const int threads = 1 + (pool != nullptr ? pool->Helpers() : 0);
    const char* source = options.path != nullptr ? options.path : "standard input";
    int status = kToolDone;
    LineReader reader(in);
    std::string text;
    for (;;) {
        errno = 0;
        const LineRead read = reader.Next(&text);
        if (read == LineRead::kEnd) {
            break;
        }
        if (read == LineRead::kFailed) {
            return Failed(err, kToolReadFailed, "read", source, errno);
        }
        const int64_t lineNumber = reader.LineNumber();
        std::string error;
        PositionLine position;
        if (read == LineRead::kTooLong) {
            error = "longer than " + std::to_string(kMaxLineBytes) + " bytes; skipped";
        } else if (text.find_first_not_of(" \t\r") == std::string::npos || text[0] == '#') {
            continue;
        } else {
            ParsePositionLine(text, &position, &error);
        }
        if (!error.empty()) {
            if (!Flushed(out)) {
                return Failed(err, kToolWriteFailed, "write", "the results", errno);
            }
            std::fprintf(err, "line %lld: %s\n", static_cast<long long>(lineNumber), error.c_str());
            std::fflush(err);
            status = kToolSomeFailed;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = Solve(position.board, table, options, pool);
        std::string line = Describe(lineNumber, position, answer, SecondsSince(start), threads);
        if (options.check && answer.exact) {
            uint64_t nodes = 0;
            const auto again = std::chrono::steady_clock::now();
            const int plain = PlainSolve(position.board, &nodes);
            line += "; plain alpha-beta " + Signed(plain) + " (" + std::to_string(nodes) +
                    " nodes, " + Format("%.1f", SecondsSince(again)) + " s) " +
                    (plain == answer.score ? "agrees" : "DISAGREES");
            if (plain != answer.score) {
                status = kToolSomeFailed;
            }
        }
        line += '\n';
        errno = 0;
        if (std::fputs(line.c_str(), out) < 0 || !Flushed(out)) {
            return Failed(err, kToolWriteFailed, "write", "the results", errno);
        }
    }
    return status;
}
