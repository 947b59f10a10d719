// The terminal graph read back cell by cell: one column per ply after the
// scale, bars that rise for Black and hang for White as far as the scale
// says, and nothing a plain or a narrow terminal could not show.
#include "review/terminal_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "review/evaluation_graph.h"
#include "tests/review/graph_points.h"

namespace {

// A line cut into its characters, one a column.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    for (char c : line) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them, so
        // the three bytes of a full block make one cell. The cast keeps the result the same
        // whether char is signed or not.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !cells.empty()) {
            cells.back() += c;
        } else {
            cells.emplace_back(1, c);
        }
    }
    return cells;
}

// What each character covers of its cell, in eighths, and from which end.
struct Fill {
    int eighths = 0;
    bool fromBottom = true;
};

const std::map<std::string, Fill>& BlockFills() {
    // Rising parts exist in every eighth, but of the hanging ones only an eighth and a half are
    // listed, which is why bars for White are coarser. The full block counts as filled from the
    // bottom, though Reach never asks that of a whole cell.
    static const std::map<std::string, Fill> fills = {
        {"\u2581", {1, true}},  {"\u2582", {2, true}}, {"\u2583", {3, true}},
        {"\u2584", {4, true}},  {"\u2585", {5, true}}, {"\u2586", {6, true}},
        {"\u2587", {7, true}},  {"\u2588", {8, true}}, {"\u2594", {1, false}},
        {"\u2580", {4, false}},
    };
    return fills;
}

const std::map<std::string, Fill>& AsciiFills() {
    static const std::map<std::string, Fill> fills = {
        {"#", {8, true}}, {".", {4, true}}, {"'", {4, false}}};
    return fills;
}

// The graph split into its parts, cell by cell.
struct Graph {
    std::vector<std::vector<std::string>> above;  // top row first
    std::vector<std::string> axis;
    std::vector<std::vector<std::string>> below;  // the row under the axis first
    std::vector<std::string> frame;
    std::vector<std::string> numbers;
    std::size_t labelColumns = 0;
    std::string topLabel, bottomLabel;

    // Cell `row` of column `ply` in one half, counted from the axis out.
    std::string At(bool up, int row, int ply) const {
        // The upper half is stored from the top, so its row next to the axis is the last one; the
        // lower half already starts at the axis.
        const std::vector<std::string>& cells =
            up ? above[above.size() - 1 - static_cast<std::size_t>(row)]
               : below[static_cast<std::size_t>(row)];
        const std::size_t column = labelColumns + static_cast<std::size_t>(ply) - 1;
        // Lines carry no trailing blanks, so a column past the end of its line is an empty cell,
        // not an error.
        return column < cells.size() ? cells[column] : " ";
    }

    // How far the bar of a ply reaches, in eighths of a row, negative
    // downwards; a cell out of order fails.
    int Reach(int ply, bool ascii) const {
        // Walks each half from the axis outwards and adds up the eighths. A full cell with a half
        // above it gives 8 + 4 = 12, and the same shape hanging gives -12.
        const std::map<std::string, Fill>& fills = ascii ? AsciiFills() : BlockFills();
        int reach = 0;
        for (bool up : {true, false}) {
            const int rows = static_cast<int>(up ? above.size() : below.size());
            bool ended = false;
            for (int row = 0; row < rows; ++row) {
                const std::string cell = At(up, row, ply);
                if (cell == " ") {
                    // A blank ends the bar, and so does a partly filled cell below; anything
                    // filled further out is then a gap.
                    ended = true;
                    continue;
                }
                const auto fill = fills.find(cell);
                EXPECT_NE(fill, fills.end()) << "ply " << ply << ": " << cell;
                EXPECT_FALSE(ended) << "ply " << ply << ": a gap in its bar";
                if (fill == fills.end()) {
                    continue;
                }
                if (fill->second.eighths < 8) {
                    // A part of a cell has to touch the side nearer the axis: the bottom when the
                    // bar rises, the top when it hangs. Whole cells touch both and are let
                    // through.
                    EXPECT_EQ(fill->second.fromBottom, up) << "ply " << ply << ": " << cell;
                    ended = true;
                }
                reach += (up ? 1 : -1) * fill->second.eighths;
            }
        }
        return reach;
    }
};

// The scale's label of a row, without its blanks.
std::string LabelOf(const std::string& line, std::size_t columns) {
    // Leaves out the last column of the scale, which on the axis row holds the + and is not part
    // of the label. The caller must pass at least 1 column, as the subtraction is unsigned.
    const std::string label = line.substr(0, std::min(line.size(), columns - 1));
    const std::size_t first = label.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return label.substr(first, label.find_last_not_of(' ') + 1 - first);
}

Graph Parse(const std::vector<std::string>& lines, int height) {
    Graph graph;
    const std::size_t rows = static_cast<std::size_t>(height / 2);
    EXPECT_EQ(lines.size(), 2 * rows + 3);
    if (lines.size() != 2 * rows + 3) {
        return graph;
    }
    // The axis row is the one labelled 0, drawn from its + on.
    const std::string& axis = lines[rows];
    // The first + on the axis row closes the scale, so the plies start in the column after it. The
    // + of the top label is on another row and cannot be mistaken for it.
    graph.labelColumns = axis.find('+') + 1;
    EXPECT_EQ(LabelOf(axis, graph.labelColumns), "0");
    for (std::size_t i = 0; i < rows; ++i) {
        graph.above.push_back(Cells(lines[i]));
        graph.below.push_back(Cells(lines[rows + 1 + i]));
    }
    graph.axis = Cells(axis);
    graph.frame = Cells(lines[2 * rows + 1]);
    graph.numbers = Cells(lines[2 * rows + 2]);
    graph.topLabel = LabelOf(lines.front(), graph.labelColumns);
    graph.bottomLabel = LabelOf(lines[2 * rows], graph.labelColumns);
    return graph;
}

TEST(TerminalGraph, HasOneColumnAPlyAfterTheScaleAndTheRowsAsked) {
    for (bool ascii : {false, true}) {
        for (int height : {2, 6, 12, 20}) {
            // Where ply 1 is drawn tells where the plies start.
            const Graph first = Parse(TerminalGraph({PointAt(1, 8)}, ascii, height), height);
            ASSERT_EQ(first.above.back().size(), first.labelColumns + 1);
            EXPECT_NE(first.above.back().back(), " ");

            for (int plies : {0, 1, 9, 10, 37, 60, 75}) {
                SCOPED_TRACE(testing::Message()
                             << plies << " plies, height " << height << (ascii ? ", ASCII" : ""));
                std::vector<double> values;
                for (int i = 0; i < plies; ++i) {
                    values.push_back(std::sin(i * 0.3) * 30);
                }
                const std::vector<std::string> lines = TerminalGraph(GameOf(values), ascii, height);
                const Graph graph = Parse(lines, height);
                EXPECT_EQ(graph.labelColumns, first.labelColumns);
                std::size_t widest = 0;
                for (const std::string& line : lines) {
                    widest = std::max(widest, Cells(line).size());
                    EXPECT_TRUE(line.empty() || line.back() != ' ') << "'" << line << "'";
                }
                // The widest line is exactly the scale and one column per ply; with 0 plies only
                // the scale is left.
                EXPECT_EQ(widest, first.labelColumns + static_cast<std::size_t>(plies));
                EXPECT_EQ(graph.axis.size(), widest) << "the axis runs under every ply";
                EXPECT_EQ(graph.frame.size(), widest);
            }
        }
    }
    // An odd height has its extra row taken off.
    EXPECT_EQ(TerminalGraph(GameOf({1}), false, 7), TerminalGraph(GameOf({1}), false, 6));
}

TEST(TerminalGraph, RaisesBlacksLeadAndHangsWhitesAsFarAsTheScaleSays) {
    // Each game's largest value is its scale, which fills a half of the graph.
    const std::vector<std::vector<double>> games = {
        {2, 6, 12, 20, 32, -3, -9, -17, -26, -32, 0, 0.1},
        {-64, -50, -20, 1, 30, 64},
        {8, 3, -1, -8, 0.4},
    };
    for (bool ascii : {false, true}) {
        for (const std::vector<double>& values : games) {
            SCOPED_TRACE(testing::PrintToString(values) + (ascii ? " ASCII" : ""));
            const int height = 12;
            const Graph graph = Parse(TerminalGraph(GameOf(values), ascii, height), height);
            const int scale = GraphScale(GameOf(values));
            EXPECT_EQ(graph.topLabel, "+" + std::to_string(scale));
            EXPECT_EQ(graph.bottomLabel, "-" + std::to_string(scale));
            // Six rows of eight eighths, 48 in all, stand for the full scale. At a scale of 32, 20
            // discs mean 20 / 32 * 48 = 30 eighths, three full rows and six eighths of the next.
            const int half = height / 2 * 8;
            // Half an eighth of rounding, and what the characters cannot
            // show: a part of a cell hanging is an eighth, a half or all of
            // it, in ASCII any part either way is a half or all.
            const double slack = ascii ? 3.5 : 2.5;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const int ply = static_cast<int>(i) + 1;
                const int reach = graph.Reach(ply, ascii);
                const double meant = values[i] / scale * half;
                EXPECT_NEAR(reach, meant, slack) << "ply " << ply << ", " << values[i] << " discs";
                // The bound equals four eighths, half a row: 32 / 12 or about 2.67 discs at a
                // scale of 32. Smaller values may vanish, as 0.1 does, but from there on the bar
                // must show on its own side.
                if (values[i] > 0.5 * scale / half * 8) {
                    EXPECT_GT(reach, 0) << "ply " << ply;
                }
                if (values[i] < -0.5 * scale / half * 8) {
                    EXPECT_LT(reach, 0) << "ply " << ply;
                }
                // At the edge no slack is granted: the largest value has to fill its half to the
                // last eighth.
                if (std::fabs(values[i]) == scale) {
                    EXPECT_EQ(std::abs(reach), half) << "ply " << ply << " short of the edge";
                }
            }
        }
    }
}

TEST(TerminalGraph, GivesTheLargerValueTheTallerBar) {
    // At a scale of 32 these are 1.5, 4.5, 9, 15 eighths and so on up to 48, far enough apart that
    // even the half-cell steps of ASCII must give each its own height.
    const std::vector<double> rising = {1, 3, 6, 10, 15, 21, 28, 32};
    for (bool ascii : {false, true}) {
        for (double sign : {1.0, -1.0}) {
            std::vector<double> values;
            for (double value : rising) {
                values.push_back(sign * value);
            }
            const Graph graph = Parse(TerminalGraph(GameOf(values), ascii, 12), 12);
            for (int ply = 2; ply <= static_cast<int>(values.size()); ++ply) {
                // Multiplying by the sign turns hanging bars into positive lengths, so one
                // comparison serves both colours.
                EXPECT_GT(sign * graph.Reach(ply, ascii), sign * graph.Reach(ply - 1, ascii))
                    << "ply " << ply << (ascii ? " ASCII" : "") << " sign " << sign;
            }
        }
    }
}

TEST(TerminalGraph, MarksTheMistakesAndEveryTenthPly) {
    std::vector<GraphPoint> game = GameOf(std::vector<double>(34, 4));
    // Ply 10 is both a mistake and a tenth ply: its star goes on the axis row and its tick on the
    // frame row, and neither may displace the other.
    for (int mistaken : {3, 10, 21}) {
        game[static_cast<std::size_t>(mistaken - 1)].mistake = true;
    }
    for (bool ascii : {false, true}) {
        const Graph graph = Parse(TerminalGraph(game, ascii, 12), 12);
        for (int ply = 1; ply <= 34; ++ply) {
            const std::size_t column = graph.labelColumns + static_cast<std::size_t>(ply) - 1;
            ASSERT_LT(column, graph.axis.size());
            // Checked in both directions, so a star on a ply without a mistake fails just as a
            // missing one does.
            EXPECT_EQ(graph.axis[column] == "*", game[ply - 1].mistake) << "ply " << ply;
            EXPECT_EQ(graph.frame[column] == "+", ply % 10 == 0) << "ply " << ply;
            if (ply % 10 == 0) {
                // Its number ends under its tick.
                std::string number;
                // The number is set flush right under its tick: for ply 10 the 1 stands one column
                // before the tick and the 0 right below it.
                for (std::size_t i = column + 1 - std::to_string(ply).size(); i <= column; ++i) {
                    number += graph.numbers.at(i);
                }
                EXPECT_EQ(number, std::to_string(ply));
                // Either the line ends there or a blank follows, so that the number cannot be read
                // as a longer one.
                EXPECT_TRUE(column + 1 == graph.numbers.size() || graph.numbers[column + 1] == " ");
            }
        }
    }
}

TEST(TerminalGraph, WritesOnlyPrintableAsciiOrTheBlocks) {
    std::vector<GraphPoint> game =
        GameOf({0, 1, 2.5, 7, 12, 19, 26, 31, 40, -1, -4, -9, -22, -38, -40, 64, -64, 13.3, -13.3});
    game[4].mistake = true;
    game[11].mistake = true;
    std::string plain;
    for (const std::string& line : TerminalGraph(game, true, 12)) {
        plain += line;
    }
    for (char c : plain) {
        // A byte above 0x7E fails whether char is signed or not, as it is then either negative or
        // too large.
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E)
            << "byte " << static_cast<int>(static_cast<unsigned char>(c));
    }
    EXPECT_NE(plain.find('#'), std::string::npos);

    std::map<std::string, int> blocks;
    for (const std::string& line : TerminalGraph(game, false, 12)) {
        for (const std::string& cell : Cells(line)) {
            if (cell.size() == 1) {
                EXPECT_TRUE(cell[0] >= 0x20 && cell[0] <= 0x7E)
                    << "byte " << static_cast<int>(static_cast<unsigned char>(cell[0]));
            } else {
                // A cell of several bytes must be one of the blocks that Reach can measure, so a
                // new character in the graph needs an entry in BlockFills as well.
                EXPECT_EQ(BlockFills().count(cell), 1u) << cell << " is no block";
                ++blocks[cell];
            }
        }
    }
    // Looking up a block that was not drawn inserts it with a count of 0, so the sums below need
    // no check for missing ones.
    EXPECT_GT(blocks["\u2588"], 0);
    EXPECT_GT(blocks["\u2580"] + blocks["\u2594"], 0) << "nothing hangs";
    int rising = 0;
    for (const char* part :
         {"\u2581", "\u2582", "\u2583", "\u2584", "\u2585", "\u2586", "\u2587"}) {
        rising += blocks[part];
    }
    EXPECT_GT(rising, 0) << "no part of a cell rises";
}

TEST(TerminalGraph, AGameWithoutMovesIsItsScaleAlone) {
    for (bool ascii : {false, true}) {
        const std::vector<std::string> lines = TerminalGraph({}, ascii, 12);
        const Graph graph = Parse(lines, 12);
        // Without values the scale falls back to its smallest, 8, and the rows asked for are still
        // all there.
        EXPECT_EQ(graph.topLabel, "+8");
        EXPECT_EQ(graph.bottomLabel, "-8");
        for (const std::string& line : lines) {
            // Not more than the scale's width, rather than exactly it, because trailing blanks are
            // cut off.
            EXPECT_LE(Cells(line).size(), graph.labelColumns);
        }
    }
}

}  // namespace
