#ifndef SORVELT_AI_SEARCH_PROBCUT_H
#define SORVELT_AI_SEARCH_PROBCUT_H

// Multi-ProbCut: at a node searched `depth` plies deep, a search of a
// shallower depth predicts the deep value by a line, deep = a * shallow + b,
// with the error sigma (one standard deviation of what the line misses).
// When the prediction lies beyond the window by t sigmas, the node is cut
// without the deep search. The lines are measured by tools/fit_probcut on
// positions of self-play (docs/training.md) and compiled in.
struct ProbCutLine {
    float a;
    float b;      // evaluation units
    float sigma;  // evaluation units; 0 where nothing was fitted: no cut
};

// The stage of a line is the number of empty squares divided by this.
constexpr int kProbCutStageEmpties = 8;
constexpr int kProbCutStages = 8;
// The deep depths that may be cut in the middle game.
constexpr int kProbCutMinDepth = 3;
constexpr int kProbCutMaxDepth = 16;
// In a search to the end of the game the deep value is the exact score: a
// line for each number of empty squares from the first to the last here.
constexpr int kProbCutEndMinEmpties = 10;
constexpr int kProbCutEndMaxEmpties = 30;
// The most empty squares whose line is fitted: the solver's selective passes
// use it above.
constexpr int kProbCutEndLastFitted = 22;

// The shallow depth paired with a deep one: about half of it, of the same
// parity, since the evaluation leans one way after the own move and the
// other way after the opponent's.
int ProbCutShallowDepth(int depth);
// The shallow depth of a search to the end from `empties` empty squares.
int ProbCutEndShallowDepth(int empties);

// The shallow values that predict the deep one at least `margin` beyond
// `deep` by the line: the least above it, and the greatest below it.
int ShallowBoundAbove(const ProbCutLine& line, double deep, double margin);
int ShallowBoundBelow(const ProbCutLine& line, double deep, double margin);

// The ProbCut test of one node: which side of its window, if either, a
// shallow search puts the deep value on, by at least `margin` of the line.
// `high` and `low` are the deep values the window needs, in evaluation
// units; a side is tested only when asked, and only where the shallow bound
// lies within `limit`. `shallow(alpha, beta)` is a null-window search of the
// shallow depth; once `stopped()`, what it returned means nothing and the
// test ends as if it had cut.
struct ProbCutWindow {
    bool above;  // test whether the value reaches `high`
    int high;
    bool below;  // test whether it stays at or below `low`
    int low;
    int limit;
};
enum class ProbCutSide { kNone, kAbove, kBelow };

template <class Shallow, class Stopped>
ProbCutSide ProbCutTest(const ProbCutLine& line, double margin, const ProbCutWindow& window,
                        Shallow shallow, Stopped stopped) {
    if (window.above) {
        const int bound = ShallowBoundAbove(line, window.high, margin);
        if (bound < window.limit) {
            const int v = shallow(bound - 1, bound);
            if (stopped() || v >= bound) {
                return ProbCutSide::kAbove;
            }
        }
    }
    if (window.below) {
        const int bound = ShallowBoundBelow(line, window.low, margin);
        if (bound > -window.limit) {
            const int v = shallow(bound, bound + 1);
            if (stopped() || v <= bound) {
                return ProbCutSide::kBelow;
            }
        }
    }
    return ProbCutSide::kNone;
}

// The fitted line, or null where there is none.
const ProbCutLine* ProbCutMidgameLine(int empties, int depth);
const ProbCutLine* ProbCutEndLine(int empties);

// The table, written by tools/fit_probcut into probcut_table.cpp.
extern const ProbCutLine kProbCutMidgame[kProbCutStages][kProbCutMaxDepth + 1];
extern const ProbCutLine kProbCutEnd[kProbCutEndMaxEmpties + 1];

#endif
