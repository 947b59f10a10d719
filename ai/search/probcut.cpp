/*
 * Supplies the arithmetic and table lookups for ProbCut: which shallow depth to search, which line
 * applies, and which shallow value the line demands.
 */
#include "ai/search/probcut.h"

#include <cmath>

namespace {

// The slope must be positive too: the bounds divide by it, and a negative one would turn the
// inequality round.
const ProbCutLine* Fitted(const ProbCutLine& line) {
    return line.sigma > 0 && line.a > 0 ? &line : nullptr;
}

}  // namespace

// Rounding up keeps the prediction at or beyond the target: a = 0.8, b = 0, deep 100 and margin 1
// give 126.25, so 127.
int ShallowBoundAbove(const ProbCutLine& line, double deep, double margin) {
    return static_cast<int>(std::ceil((deep + margin - line.b) / line.a));
}

int ShallowBoundBelow(const ProbCutLine& line, double deep, double margin) {
    return static_cast<int>(std::floor((deep - margin - line.b) / line.a));
}

int ProbCutShallowDepth(int depth) {
    int shallow = depth / 2;
    // Depth 8 gives 4; depth 9 gives 4, then 3 to match its parity.
    if (shallow % 2 != depth % 2) {
        --shallow;
    }
    return shallow < 1 ? 1 : shallow;
}

int ProbCutEndShallowDepth(int empties) {
    return empties < 14 ? 2 : empties < 18 ? 4 : 6;
}

const ProbCutLine* ProbCutMidgameLine(int empties, int depth) {
    const int stage = empties / kProbCutStageEmpties;
    if (depth < kProbCutMinDepth || depth > kProbCutMaxDepth || stage < 0 ||
        stage >= kProbCutStages) {
        return nullptr;
    }
    return Fitted(kProbCutMidgame[stage][depth]);
}

const ProbCutLine* ProbCutEndLine(int empties) {
    if (empties < kProbCutEndMinEmpties || empties > kProbCutEndMaxEmpties) {
        return nullptr;
    }
    return Fitted(kProbCutEnd[empties]);
}
