/*
 * Fits a straight line to pairs of search values and prints a set of such lines as C++ source. A
 * sigma of 0 marks a missing line in both halves: FitLine returns it when it cannot fit, and
 * LineText writes it as zeros.
 */
#include "tools/probcut/probcut_fit.h"

#include <cmath>
#include <cstdio>

ProbCutLine FitLine(const std::vector<ValuePair>& pairs, size_t fewest) {
    ProbCutLine line{0, 0, 0};
    const size_t n = pairs.size();
    // Two pairs are the least that can set a slope, whatever the caller asks for.
    if (n < fewest || n < 2) {
        return line;
    }
    double sx = 0;
    double sy = 0;
    for (const ValuePair& p : pairs) {
        sx += p.shallow;
        sy += p.deep;
    }
    const double mx = sx / static_cast<double>(n);
    const double my = sy / static_cast<double>(n);
    double sxx = 0;
    double sxy = 0;
    for (const ValuePair& p : pairs) {
        sxx += (p.shallow - mx) * (p.shallow - mx);
        sxy += (p.shallow - mx) * (p.deep - my);
    }
    // With equal shallow values the slope would be a division by zero.
    if (sxx <= 0) {
        return line;
    }
    // The pairs (0, 10), (10, 30) and (20, 50) have means 10 and 30, sxx 200 and sxy 400, so a = 2
    // and b = 30 - 2 * 10 = 10. Nothing is missed, and sigma becomes 1.
    const double a = sxy / sxx;
    const double b = my - a * mx;
    double squares = 0;
    for (const ValuePair& p : pairs) {
        const double miss = p.deep - (a * p.shallow + b);
        squares += miss * miss;
    }
    line.a = static_cast<float>(a);
    line.b = static_cast<float>(b);
    // A perfect line still gets a sigma above 0, so that it counts as fitted.
    line.sigma = static_cast<float>(std::fmax(std::sqrt(squares / static_cast<double>(n)), 1.0));
    return line;
}

namespace {

std::string LineText(const ProbCutLine& l) {
    char text[96];
    if (l.sigma <= 0) {
        std::snprintf(text, sizeof text, "{0, 0, 0}");
    } else {
        // The second f of each number is printed as the suffix of a float literal, as in 1.0250f.
        std::snprintf(text, sizeof text, "{%.4ff, %.1ff, %.1ff}", static_cast<double>(l.a),
                      static_cast<double>(l.b), static_cast<double>(l.sigma));
    }
    return text;
}

}  // namespace

std::string TableSource(const ProbCutLine (&midgame)[kProbCutStages][kProbCutMaxDepth + 1],
                        const ProbCutLine (&end)[kProbCutEndMaxEmpties + 1]) {
    std::string s =
        "// Written by tools/fit_probcut (docs/training.md has the command): each line\n"
        "// is {a, b, sigma}, sigma 0 where nothing was fitted.\n"
        "#include \"ai/search/probcut.h\"\n\n"
        "// By stage (empty squares / 8), then by the deep depth.\n"
        "const ProbCutLine kProbCutMidgame[kProbCutStages][kProbCutMaxDepth + 1] = {\n";
    for (int stage = 0; stage < kProbCutStages; ++stage) {
        s += "    {\n";
        // Writes the unused depths too, because a row's place in the initializer is its index.
        for (int depth = 0; depth <= kProbCutMaxDepth; ++depth) {
            s += "        " + LineText(midgame[stage][depth]) + ",\n";
        }
        s += "    },\n";
    }
    s += "};\n\n// By the empty squares of a search to the end of the game.\n"
         "const ProbCutLine kProbCutEnd[kProbCutEndMaxEmpties + 1] = {\n";
    for (int empties = 0; empties <= kProbCutEndMaxEmpties; ++empties) {
        s += "    " + LineText(end[empties]) + ",\n";
    }
    s += "};\n";
    return s;
}
