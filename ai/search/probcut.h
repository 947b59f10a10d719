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

// The fitted line, or null where there is none.
const ProbCutLine* ProbCutMidgameLine(int empties, int depth);
const ProbCutLine* ProbCutEndLine(int empties);

// The table, written by tools/fit_probcut into probcut_table.cpp.
extern const ProbCutLine kProbCutMidgame[kProbCutStages][kProbCutMaxDepth + 1];
extern const ProbCutLine kProbCutEnd[kProbCutEndMaxEmpties + 1];

#endif
