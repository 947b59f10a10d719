#ifndef SORVELT_TOOLS_PROBCUT_PROBCUT_FIT_H
#define SORVELT_TOOLS_PROBCUT_PROBCUT_FIT_H

#include <string>
#include <vector>

#include "ai/search/probcut.h"

// Pairs of values of one position, a shallow search's and a deep one's, in
// evaluation units.
struct ValuePair {
    double shallow;
    double deep;
};

// The least-squares line deep = a * shallow + b and its error sigma (the
// root mean square of what it misses); sigma 0 (no cut) with fewer than
// `fewest` pairs, or when the shallow values do not vary.
ProbCutLine FitLine(const std::vector<ValuePair>& pairs, size_t fewest);

// The source of ai/search/probcut_table.cpp: the lines of every stage and
// depth, and those of the searches to the end.
std::string TableSource(const ProbCutLine (&midgame)[kProbCutStages][kProbCutMaxDepth + 1],
                        const ProbCutLine (&end)[kProbCutEndMaxEmpties + 1]);

#endif
