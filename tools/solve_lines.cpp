/*
 * Reads positions line by line, solves each with a fresh SolverTeam and writes the result before
 * reading on. The caller's table is shared by all lines but cleared before each solve. A malformed
 * line or a failed check turns the returned status to 1 for good, while the loop carries on to the
 * end of the input.
 */
#include "tools/solve_lines.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "ai/search/endgame_solver.h"
#include "ai/search/search_clock.h"
#include "ai/search/solver_team.h"
#include "tools/plain_solver.h"
#include "tools/position_line.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Signed(int score) {
    return (score > 0 ? "+" : "") + std::to_string(score);
}

}  // namespace

int SolveLines(std::istream& in, std::ostream& out, std::ostream& err, TranspositionTable* table,
               bool check, ThreadPool* pool) {
    int status = 0;
    int lineNumber = 0;
    // The caller's thread solves beside the helpers, hence the 1.
    const int threads = 1 + (pool != nullptr ? pool->Helpers() : 0);
    for (std::string text; std::getline(in, text);) {
        // Counted before blank lines and comments are skipped, so the number matches the input's
        // own lines.
        ++lineNumber;
        // An empty line meets the first test, so text[0] is read from a line that has a character.
        if (text.find_first_not_of(" \t\r") == std::string::npos || text[0] == '#') {
            continue;
        }
        PositionLine position;
        std::string error;
        if (!ParsePositionLine(text, &position, &error)) {
            // Earlier results go out first, which keeps both streams in line order on a shared
            // terminal.
            out.flush();
            err << "line " << lineNumber << ": " << error << '\n';
            err.flush();
            status = 1;
            continue;
        }
        // Entries left from the line before would change this line's node count; clearing ahead of
        // the clock keeps it out of the time.
        if (table != nullptr) {
            table->Clear();
        }
        const SearchClock unlimited;
        SolverTeam solver(pool);
        const auto start = std::chrono::steady_clock::now();
        const SolveResult result = solver.Solve(position.board, table, &unlimited);
        const double seconds = Seconds(start);
        const double rate = seconds > 0 ? static_cast<double>(solver.Nodes()) / seconds / 1e6 : 0;
        out << "line " << lineNumber << ": " << PopCount(Empties(position.board)) << " empties, "
            << (position.blackToMove ? 'X' : 'O') << " to move: best " << SquareName(result.move)
            << ", score " << Signed(result.score) << ", " << solver.Nodes() << " nodes, "
            << Format("%.3f", seconds) << " s, " << Format("%.1f", rate) << " M nodes/s on "
            << threads << (threads == 1 ? " thread" : " threads");
        if (check) {
            uint64_t nodes = 0;
            const auto again = std::chrono::steady_clock::now();
            const int plain = PlainSolve(position.board, &nodes);
            out << "; plain alpha-beta " << Signed(plain) << " (" << nodes << " nodes, "
                << Format("%.1f", Seconds(again)) << " s) "
                << (plain == result.score ? "agrees" : "DISAGREES");
            // A disagreement marks the run as failed, yet the result is still written and the next
            // lines solved.
            if (plain != result.score) {
                status = 1;
            }
        }
        out << '\n';
        out.flush();
    }
    return status;
}
