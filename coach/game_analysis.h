#ifndef SORVELT_COACH_GAME_ANALYSIS_H
#define SORVELT_COACH_GAME_ANALYSIS_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/search/bitboard.h"
#include "coach/search_tools.h"
#include "records/game_record.h"

// How a game is judged: exactly from `exactEmpties` empty squares down, by
// the strongest player's selective search above, `seconds` a position.
struct AnalysisSettings {
    int exactEmpties = 24;
    double seconds = 0.5;
    // Once set (by another thread), the analysis ends at once: the
    // positions not judged yet are left out.
    const std::atomic<bool>* stop = nullptr;
};

// One ply as the analysis judged it. Values are in discs from the view of
// the side that moved; a pass has no move and loses nothing.
struct PlyVerdict {
    int ply = 0;  // the record's move index, 0 for the first
    bool blackMoved = true;
    int played = kPass;
    // The best move; the one played whenever it is as good as any.
    int best = kPass;
    double value = 0;      // of the move played
    double bestValue = 0;  // of the best move: the position's own value
    double loss = 0;       // bestValue - value, never below 0
    bool exact = false;
    // The plies searched; when exact, the empty squares to the end.
    int depth = 0;
    uint64_t nodes = 0;
    double seconds = 0;
};

// The value of every move of a game against the best, as a review and an
// engine's analysis both want it. The positions are judged from the last
// backwards, so that each exact solve finds the table filled by the solves
// of the positions after it. Exactly: the position before the move is
// solved, and the move's value is that of the position after it, so that
// every loss is the solver's. Selectively: one search of the position with
// the move played searched first and wholly, so that the best and the
// played are scored at the same depth and the loss is never negative.
class GameAnalyst {
  public:
    // The tools must be prepared.
    GameAnalyst(const AnalysisSettings& settings, SearchTools* tools)
        : settings_(settings), tools_(tools) {}

    // Called after each ply judged: how many are done of how many.
    using Progress = std::function<void(int done, int total)>;
    // Called for each position of the game as its value is known, from the
    // last (the record's moves all made) back to the start (0): the value
    // in discs for the side to move there, and whether it is exact.
    using PositionValue = std::function<void(int movesMade, double value, bool exact)>;

    // The verdict of every ply of the game, in the record's order. The
    // record must be one that a reader accepted. When stopped, the plies
    // not judged are left out: the result then holds the last ones only,
    // still in order, and Stopped() says so.
    std::vector<PlyVerdict> Analyse(const GameRecord& game, const Progress& progress,
                                    const PositionValue& position = nullptr);
    bool Stopped() const;

  private:
    PlyVerdict JudgeExactly(const Bitboard& b, int played, double after);
    PlyVerdict JudgeSelectively(const Bitboard& b, int played);
    double SolvedValue(const Bitboard& b);

    AnalysisSettings settings_;
    SearchTools* tools_;
};

#endif
