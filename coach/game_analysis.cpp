/*
 * Judges a finished or broken-off game by walking its positions from the last to the first. The
 * value found for one position is carried back to the ply before it, where its negation is what
 * the move played was worth to the mover. Near the end a ply is solved exactly against that
 * carried value; further up, one timed selective search scores the best move and the played one
 * together. A stop request is tested after each search, and the ply in hand is then dropped.
 */
#include "coach/game_analysis.h"

#include <chrono>

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/score_scale.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"
#include "ai/search_ai.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Brings a selective score to the unit of the exact solves, whose scores are used as discs without
// conversion.
double Discs(int score) {
    return WithoutWinBonus(score) / static_cast<double>(kDiscValue);
}

bool HasMove(const Bitboard& b) {
    return LegalMoves(b.player, b.opponent) != 0;
}

}  // namespace

// Whether the solve finished is not reported here, so the caller must test Stopped() before using
// the value.
double GameAnalyst::SolvedValue(const Bitboard& b) {
    int value = 0;
    uint64_t nodes = 0;
    SolveExactly(tools_, b, SearchClock(0, settings_.stop), &value, &nodes);
    return value;
}

// `after` is the value of the position the move led to, already turned to the mover's view. If the
// opponent stands at -4 there, `after` is 4; a solve of 10 then gives a loss of 6 and names the
// solver's move as best.
PlyVerdict GameAnalyst::JudgeExactly(const Bitboard& b, int played, double after) {
    const auto start = std::chrono::steady_clock::now();
    SolverTeam solver(tools_->Pool(), tools_->Endgame(), Evaluator(BuiltinPatternWeights()));
    const SolveResult solved = solver.Solve(b, SearchClock(0, settings_.stop));
    PlyVerdict verdict;
    verdict.played = played;
    verdict.value = after;
    verdict.bestValue = solved.score;
    verdict.loss = verdict.bestValue - verdict.value;
    // Several moves may share the best score, so a loss of 0 names the move played even where the
    // solver chose another.
    verdict.best = verdict.loss > 0 ? solved.move : played;
    verdict.exact = true;
    verdict.depth = PopCount(Empties(b));
    verdict.nodes = solver.Nodes();
    verdict.seconds = SecondsSince(start);
    return verdict;
}

PlyVerdict GameAnalyst::JudgeSelectively(const Bitboard& b, int played) {
    const auto start = std::chrono::steady_clock::now();
    SearchTeam team(tools_->Pool(), tools_->Midgame(), Evaluator(BuiltinPatternWeights()));
    team.SetSelective(kStrongestSelective);
    team.Watch(played);
    const auto micros = static_cast<int64_t>(settings_.seconds * 1e6);
    const SearchResult last = team.Run(b, 60, SearchClock(micros > 1 ? micros : 1, settings_.stop));
    // An iteration cut short may have searched the move played and not yet
    // the best: the deepest completed one has weighed them all.
    const SearchResult& result = team.LastCompleted().depth > 0 ? team.LastCompleted() : last;
    PlyVerdict verdict;
    verdict.played = played;
    verdict.value = Discs(result.watchedScore);
    verdict.bestValue = Discs(result.score);
    // Both scores come from the same iteration; the floor at 0 keeps the header's promise that a
    // loss is never negative.
    verdict.loss = verdict.bestValue > verdict.value ? verdict.bestValue - verdict.value : 0;
    verdict.best = verdict.loss > 0 ? result.move : played;
    verdict.depth = result.depth;
    verdict.nodes = team.Nodes();
    verdict.seconds = SecondsSince(start);
    return verdict;
}

bool GameAnalyst::Stopped() const {
    return settings_.stop != nullptr && settings_.stop->load(std::memory_order_relaxed);
}

std::vector<PlyVerdict> GameAnalyst::Analyse(const GameRecord& game, const Progress& progress,
                                             const PositionValue& position) {
    const std::vector<PositionLine> positions = RecordPositions(game);
    const int plies = static_cast<int>(game.moves.size());
    std::vector<PlyVerdict> verdicts(static_cast<size_t>(plies));
    // The value of the position after the ply being judged, from the view of
    // its own side to move, and whether it is exact.
    double nextValue = 0;
    bool nextExact = false;
    const Bitboard last = positions.back().board;
    // A game can end with many squares empty, when neither side can move; its value is exact even
    // above the limit.
    if (PopCount(Empties(last)) <= settings_.exactEmpties ||
        (!HasMove(last) && !HasMove(Passed(last)))) {
        nextValue = SolvedValue(last);
        nextExact = true;
    } else if (position || (plies > 0 && game.moves.back().square == kPass)) {
        // An unfinished game's last position, searched only when its value
        // is asked for or a pass takes it over.
        nextValue = HasMove(last) ? JudgeSelectively(last, kPass).bestValue
                                  : -JudgeSelectively(Passed(last), kPass).bestValue;
    }
    // Stays at `plies` until a verdict is stored, so a stop before that leaves an empty result.
    int first = plies;  // the earliest ply judged
    if (Stopped()) {
        return {};
    }
    if (position) {
        position(plies, nextValue, nextExact);
    }
    for (int ply = plies - 1; ply >= 0 && !Stopped(); --ply) {
        const PositionLine& before = positions[static_cast<size_t>(ply)];
        const int played = game.moves[static_cast<size_t>(ply)].square;
        PlyVerdict verdict;
        if (played == kPass) {
            // The side had no move: the position is worth what the other
            // side's is, from the other view.
            verdict.value = verdict.bestValue = -nextValue;
            verdict.exact = nextExact;
            // A pass searches nothing and borrows the depth of the ply after it, already judged
            // because the walk runs backwards.
            verdict.depth = ply + 1 < plies ? verdicts[static_cast<size_t>(ply) + 1].depth : 0;
        } else if (PopCount(Empties(before.board)) <= settings_.exactEmpties && nextExact) {
            verdict = JudgeExactly(before.board, played, -nextValue);
        } else {
            verdict = JudgeSelectively(before.board, played);
        }
        if (Stopped()) {
            break;  // what the search found when stopped is no verdict
        }
        verdict.ply = ply;
        verdict.blackMoved = before.blackToMove;
        verdict.played = played;
        // Carries the position's own value, not that of the move played, since the ply before is
        // measured against best play from here.
        nextValue = verdict.bestValue;
        nextExact = verdict.exact;
        verdicts[static_cast<size_t>(ply)] = verdict;
        first = ply;
        if (position) {
            position(ply, verdict.bestValue, verdict.exact);
        }
        if (progress) {
            progress(plies - ply, plies);
        }
    }
    // Cuts the unjudged front: of 60 plies stopped after 10, `first` is 50 and plies 50 to 59
    // remain.
    verdicts.erase(verdicts.begin(), verdicts.begin() + first);
    return verdicts;
}
