#include "coach/game_analysis.h"

#include <chrono>

#include "ai/search/endgame_solver.h"
#include "ai/search/pattern_weights.h"
#include "ai/search/processors.h"
#include "ai/search/score_scale.h"
#include "ai/search/search_clock.h"
#include "ai/search/search_team.h"
#include "ai/search/solver_team.h"
#include "ai/search_ai.h"

namespace {

// 2^bits buckets of 96 bytes: some 25 MB for the selective searches and
// 100 MB for the solves, which keep much more of their work from one
// position to the one before it.
constexpr int kMidgameTableBits = 18;
constexpr int kEndgameTableBits = 20;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Discs(int score) {
    return WithoutWinBonus(score) / static_cast<double>(kDiscValue);
}

bool HasMove(const Bitboard& b) {
    return LegalMoves(b.player, b.opponent) != 0;
}

}  // namespace

bool GameAnalyst::Prepare() {
    int threads = settings_.threads > 0 ? settings_.threads : ProcessorsAllowed();
    threads = threads > 0 ? threads : 1;
    pool_.Start(threads - 1);
    return midgameTable_.Allocate(kMidgameTableBits) && endgameTable_.Allocate(kEndgameTableBits);
}

double GameAnalyst::SolvedValue(const Bitboard& b) {
    if (!HasMove(b)) {
        const Bitboard other = Passed(b);
        return HasMove(other) ? -SolvedValue(other) : FinalScore(b);
    }
    SolverTeam solver(&pool_, &endgameTable_, Evaluator(BuiltinPatternWeights()));
    return solver.Solve(b).score;
}

PlyVerdict GameAnalyst::JudgeExactly(const Bitboard& b, int played, double after) {
    const auto start = std::chrono::steady_clock::now();
    SolverTeam solver(&pool_, &endgameTable_, Evaluator(BuiltinPatternWeights()));
    const SolveResult solved = solver.Solve(b);
    PlyVerdict verdict;
    verdict.played = played;
    verdict.value = after;
    verdict.bestValue = solved.score;
    verdict.loss = verdict.bestValue - verdict.value;
    verdict.best = verdict.loss > 0 ? solved.move : played;
    verdict.exact = true;
    verdict.depth = PopCount(Empties(b));
    verdict.nodes = solver.Nodes();
    verdict.seconds = SecondsSince(start);
    return verdict;
}

PlyVerdict GameAnalyst::JudgeSelectively(const Bitboard& b, int played) {
    const auto start = std::chrono::steady_clock::now();
    SearchTeam team(&pool_, &midgameTable_, Evaluator(BuiltinPatternWeights()));
    team.SetSelective(kStrongestSelective);
    team.Watch(played);
    const auto micros = static_cast<int64_t>(settings_.seconds * 1e6);
    const SearchResult last = team.Run(b, 60, SearchClock(micros > 1 ? micros : 1));
    // An iteration cut short may have searched the move played and not yet
    // the best: the deepest completed one has weighed them all.
    const SearchResult& result = team.LastCompleted().depth > 0 ? team.LastCompleted() : last;
    PlyVerdict verdict;
    verdict.played = played;
    verdict.value = Discs(result.watchedScore);
    verdict.bestValue = Discs(result.score);
    verdict.loss = verdict.bestValue > verdict.value ? verdict.bestValue - verdict.value : 0;
    verdict.best = verdict.loss > 0 ? result.move : played;
    verdict.depth = result.depth;
    verdict.nodes = team.Nodes();
    verdict.seconds = SecondsSince(start);
    return verdict;
}

std::vector<PlyVerdict> GameAnalyst::Analyse(const GameRecord& game, const Progress& progress) {
    const std::vector<PositionLine> positions = RecordPositions(game);
    const int plies = static_cast<int>(game.moves.size());
    std::vector<PlyVerdict> verdicts(static_cast<size_t>(plies));
    // The value of the position after the ply being judged, from the view of
    // its own side to move, once it is known exactly.
    double nextValue = 0;
    bool nextExact = false;
    const Bitboard last = positions.back().board;
    if (PopCount(Empties(last)) <= settings_.exactEmpties) {
        nextValue = SolvedValue(last);
        nextExact = true;
    }
    for (int ply = plies - 1; ply >= 0; --ply) {
        const PositionLine& before = positions[static_cast<size_t>(ply)];
        const int played = game.moves[static_cast<size_t>(ply)].square;
        PlyVerdict verdict;
        if (played == kPass) {
            // The side had no move: the position is worth what the other
            // side's is, from the other view.
            const PlyVerdict* next =
                ply + 1 < plies ? &verdicts[static_cast<size_t>(ply) + 1] : nullptr;
            verdict.value = verdict.bestValue = next != nullptr ? -next->bestValue : -nextValue;
            verdict.exact = next != nullptr ? next->exact : nextExact;
            verdict.depth = next != nullptr ? next->depth : 0;
        } else if (PopCount(Empties(before.board)) <= settings_.exactEmpties && nextExact) {
            verdict = JudgeExactly(before.board, played, -nextValue);
        } else {
            verdict = JudgeSelectively(before.board, played);
        }
        verdict.ply = ply;
        verdict.blackMoved = before.blackToMove;
        verdict.played = played;
        nextValue = verdict.bestValue;
        nextExact = verdict.exact;
        verdicts[static_cast<size_t>(ply)] = verdict;
        if (progress) {
            progress(plies - ply, plies);
        }
    }
    return verdicts;
}
