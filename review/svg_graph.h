#ifndef SORVELT_REVIEW_SVG_GRAPH_H
#define SORVELT_REVIEW_SVG_GRAPH_H

#include <string>
#include <vector>

#include "review/evaluation_graph.h"

// The evaluation of a game as a standalone SVG document in UTF-8, 720 by 360:
// plies along x (0 to 60, or on to the next ten in a longer game), discs along
// y from +GraphScale at the top (Black ahead) to -GraphScale. The curve is
// solid blue where the values are exact and dashed orange where they are
// estimated, a segment drawn as the value it leads to; a mistake is a dot
// ringed in red on the value after it, black for Black's, white for White's.
// The elements that carry the data have classes (plot, zero, x-tick, y-tick,
// exact, selective, mistake) for whoever reads the document back.
std::string SvgGraph(const std::vector<GraphPoint>& points, const GraphTitle& title);

#endif
