#ifndef SORVELT_REVIEW_TERMINAL_GRAPH_H
#define SORVELT_REVIEW_TERMINAL_GRAPH_H

#include <string>
#include <vector>

#include "review/evaluation_graph.h"

// The evaluation of a game as lines for a terminal, without colour and without
// trailing blanks. From the top: height / 2 rows (at least one) for Black ahead, the zero
// axis, height / 2 rows for White ahead, a frame with a + every 10 plies and
// the numbers of those plies under it. Five columns on the left hold the
// scale (+GraphScale on the top row, 0 on the axis, -GraphScale on the
// bottom one) and the frame; after them ply p has the p-th column, where its
// value stands as a bar from the axis, in eighths of a row upwards with
// U+2581..U+2588 and, for lack of finer characters, downwards with U+2594
// (an eighth), U+2580 (a half) and U+2588. With `ascii` a full cell is #, a
// part of one . above the axis and ' below it. A mistake is a * on the axis
// under or over its bar. Every character is one column wide, where the
// terminal draws the East Asian ambiguous ones narrow.
std::vector<std::string> TerminalGraph(const std::vector<GraphPoint>& points, bool ascii,
                                       int height = 12);

#endif
