/*
 * Draws a game's evaluation as rows of characters. ColumnsOf first turns the points into signed
 * bar heights in eighths of a row, one column a ply; TerminalGraph then goes down the rows and
 * asks Cell what part of each bar shows there. Rows above and below the axis share one routine
 * that flips the sign. The axis, frame and numbers step through the same columns, which keeps them
 * aligned.
 */
#include "review/terminal_graph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int kEighths = 8;
constexpr int kLabelWidth = 3;
constexpr int kPlyTickStep = 10;

// The eighths of a row a column fills from the axis, negative downwards.
struct Column {
    int eighths = 0;
    bool mistake = false;
};

// The highest ply sets the number of columns. A ply without a point keeps an empty bar, and of
// several points for one ply the last counts.
std::vector<Column> ColumnsOf(const std::vector<GraphPoint>& points, int rowsEach) {
    int count = 0;
    for (const GraphPoint& point : points) {
        count = std::max(count, point.ply);
    }
    std::vector<Column> columns(static_cast<std::size_t>(count));
    const int scale = GraphScale(points);
    const int most = rowsEach * kEighths;
    for (const GraphPoint& point : points) {
        // The position before the first move has no column.
        if (point.ply < 1) {
            continue;
        }
        const double value = GraphValue(point.blackValue);
        // With scale 8 and 6 rows, most is 48, and a value of 3 fills 3 / 8 * 48 = 18 eighths, or
        // two rows and a quarter. The cap keeps a bar within its rows.
        const int eighths =
            std::min(most, static_cast<int>(std::lround(std::fabs(value) / scale * most)));
        Column& column = columns[static_cast<std::size_t>(point.ply - 1)];
        column.eighths = value < 0 ? -eighths : eighths;
        column.mistake = point.mistake;
    }
    return columns;
}

// What a cell holds of a bar that reaches `rest` eighths into it, upwards or
// downwards.
std::string Cell(int rest, bool upwards, bool ascii) {
    if (rest <= 0) {
        return " ";
    }
    if (ascii) {
        // From five eighths on, a cell counts as full.
        if (rest >= kEighths / 2 + 1) {
            return "#";
        }
        return upwards ? "." : "'";
    }
    static const char* const kRising[] = {"\u2581", "\u2582", "\u2583", "\u2584",
                                          "\u2585", "\u2586", "\u2587", "\u2588"};
    if (upwards) {
        // A bar that goes on beyond this cell has a rest above 8, which is drawn as a full block.
        return kRising[std::min(rest, kEighths) - 1];
    }
    // The nearest of the eighth, the half and the whole that hang from the top.
    if (rest <= 2) {
        return "\u2594";
    }
    return rest <= 5 ? "\u2580" : "\u2588";
}

// The scale's column, and a blank before the frame.
std::string Label(const std::string& text) {
    const int padding = std::max(0, kLabelWidth - static_cast<int>(text.size()));
    return std::string(static_cast<std::size_t>(padding), ' ') + text + " ";
}

std::string Trimmed(std::string line) {
    // In a blank line find_last_not_of gives npos, and adding 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::vector<std::string> TerminalGraph(const std::vector<GraphPoint>& points, bool ascii,
                                       int height) {
    const int rowsEach = std::max(1, height / 2);
    const std::vector<Column> columns = ColumnsOf(points, rowsEach);
    const std::string scale = std::to_string(GraphScale(points));
    std::vector<std::string> lines;

    const auto barRow = [&](const std::string& label, int fromAxis, bool upwards) {
        std::string line = Label(label) + "|";
        for (const Column& column : columns) {
            // A bar on the other side of the axis gets a negative reach and so leaves blanks. One
            // of 18 eighths leaves rests of 18, 10, 2 and -6 in the rows going outwards: two full
            // cells, a quarter and a blank.
            const int reach = upwards ? column.eighths : -column.eighths;
            line += Cell(reach - fromAxis * kEighths, upwards, ascii);
        }
        lines.push_back(Trimmed(line));
    };
    for (int row = 0; row < rowsEach; ++row) {
        // Lines are made from the top down, so the row farthest from the axis comes first here and
        // last in the loop below the axis.
        barRow(row == 0 ? "+" + scale : "", rowsEach - 1 - row, true);
    }
    std::string axis = Label("0") + "+";
    for (const Column& column : columns) {
        axis += column.mistake ? '*' : '-';
    }
    lines.push_back(axis);
    for (int row = 0; row < rowsEach; ++row) {
        barRow(row == rowsEach - 1 ? "-" + scale : "", row, false);
    }

    std::string frame = Label("") + "+";
    std::string numbers = Label("ply") + " ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int ply = static_cast<int>(i) + 1;
        frame += ply % kPlyTickStep == 0 ? '+' : '-';
        numbers += ' ';
        if (ply % kPlyTickStep == 0) {
            const std::string digits = std::to_string(ply);
            // Overwrites the blanks just added, so that the last digit stands under its own ply:
            // for 10, the 1 is under ply 9 and the 0 under ply 10.
            numbers.replace(numbers.size() - digits.size(), digits.size(), digits);
        }
    }
    lines.push_back(frame);
    lines.push_back(Trimmed(numbers));
    return lines;
}
