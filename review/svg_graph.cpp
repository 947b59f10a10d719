/*
 * Draws a game's evaluation by appending SVG elements to one string. SvgGraph sorts a copy of the
 * points, derives a Frame from them, and hands that Frame to the axes, the curve and the mistake
 * dots, so all three share one mapping to picture coordinates. SVG paints in document order, so
 * the order of the Append calls decides what lies on top. Text from the title goes through XmlText
 * before it enters the document, while the fixed labels are written as markup already.
 */
#include "review/svg_graph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "review/xml_text.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 360;
constexpr double kPlotLeft = 64;
constexpr double kPlotRight = 700;
constexpr double kPlotTop = 62;
constexpr double kPlotBottom = 302;
// Halfway down the plot, (62 + 302) / 2 = 182, leaving 120 units each for Black ahead and White
// ahead.
constexpr double kZeroY = (kPlotTop + kPlotBottom) / 2;
// A multiple of kPlyTickStep, as FrameOf keeps every lastPly, so that the last tick falls on the
// right edge of the plot.
constexpr int kFewestPlies = 60;
constexpr int kPlyTickStep = 10;
// Beyond it a title would run off the picture and is squeezed to fit.
constexpr std::size_t kWidestTitle = 80;

constexpr const char* kExactColour = "#1f5fbf";
constexpr const char* kSelectiveColour = "#e08a1e";
constexpr const char* kMistakeRing = "#d62728";
constexpr const char* kGridColour = "#e6e6e6";

// Tenths at most and no exponent, whatever locale the program has set.
std::string Number(double value) {
    // Working in whole tenths avoids printf and its locale's decimal sign: 12.34 becomes 123 and
    // then "12.3", while 182 stays "182".
    const long tenths = std::lround(value * 10);
    const long magnitude = std::labs(tenths);
    // The sign is taken after rounding and written apart from the digits. So -0.04 gives "0", and
    // -0.3 keeps its minus although its whole part is 0.
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + magnitude % 10);
    }
    return text;
}

// The leading blank lets calls be strung together straight after an element's name. The value is
// written unescaped, which suits numbers only.
std::string Attribute(const char* name, double value) {
    return std::string(" ") + name + "=\"" + Number(value) + "\"";
}

// Maps plies and discs to picture coordinates. Both fields are divisors, so neither may be 0.
struct Frame {
    int lastPly = kFewestPlies;
    int scale = 8;

    // With lastPly 60, ply 30 lands at 64 + 636 * 30 / 60 = 382. The product starts with a double,
    // so nothing is cut to a whole number.
    double X(int ply) const { return kPlotLeft + (kPlotRight - kPlotLeft) * ply / lastPly; }
    double Y(double blackValue) const {
        // SVG's y grows downwards, so a value good for Black is subtracted from the zero line. At
        // scale 8 a GraphValue of 4 gives 182 - 120 * 4 / 8 = 122.
        return kZeroY - (kZeroY - kPlotTop) * GraphValue(blackValue) / scale;
    }
};

Frame FrameOf(const std::vector<GraphPoint>& points) {
    Frame frame;
    for (const GraphPoint& point : points) {
        // Rounds up to whole tens: ply 60 gives 6 and ply 61 gives 7, which stretches the axis to
        // 70. A negative ply counts as 0.
        const int tens = (std::max(point.ply, 0) + kPlyTickStep - 1) / kPlyTickStep;
        frame.lastPly = std::max(frame.lastPly, tens * kPlyTickStep);
    }
    frame.scale = GraphScale(points);
    return frame;
}

std::string TitleText(const GraphTitle& title) {
    // A nameless player appears as the bare colour, a named one with the colour in brackets.
    const auto side = [](const std::string& name, const char* colour) {
        return name.empty() ? std::string(colour) : name + " (" + colour + ")";
    };
    std::string text = side(title.black, "Black") + " vs " + side(title.white, "White");
    if (!title.result.empty()) {
        text += " \u2014 " + title.result;
    }
    return text;
}

std::size_t CodePoints(const std::string& text) {
    // Counts the bytes that do not have the form 10xxxxxx, since UTF-8 uses that form only for the
    // later bytes of a character. The mask keeps just two bits, so it does not matter whether char
    // is signed.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void AppendTitleText(const GraphTitle& title, std::string* svg) {
    const std::string text = XmlText(TitleText(title));
    *svg += "<text class=\"title\"" + Attribute("x", kWidth / 2.0) + Attribute("y", 24) +
            " text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\"";
    // textLength would stretch a short title as well as squeeze a long one, so it is set only past
    // the limit. The 700 units leave a margin of 10 on each side.
    if (CodePoints(text) > kWidestTitle) {
        *svg += Attribute("textLength", kWidth - 20) + " lengthAdjust=\"spacingAndGlyphs\"";
    }
    *svg += ">" + text + "</text>\n";
}

// Shared by the curve and the legend, so that the samples look like what they explain.
std::string CurveStyle(bool exact) {
    return exact ? std::string(" stroke=\"") + kExactColour + "\" stroke-width=\"2.5\""
                 : std::string(" stroke=\"") + kSelectiveColour +
                       "\" stroke-width=\"2\" stroke-dasharray=\"6 4\"";
}

// Shared by the graph and the legend. The ring is what makes White's dot visible on the white
// background.
std::string MistakeStyle(bool black) {
    return std::string(" r=\"5\" fill=\"") + (black ? "#000000" : "#ffffff") + "\" stroke=\"" +
           kMistakeRing + "\" stroke-width=\"2\"";
}

void AppendLegend(std::string* svg) {
    constexpr double kLineY = 42;
    constexpr double kTextY = 46;
    *svg += "<g class=\"legend\">\n";
    // The label goes in unescaped, so a caller must write markup characters as references, as the
    // apostrophes below are.
    const auto sample = [&](double x, bool exact, const char* label) {
        *svg += "<line" + Attribute("x1", x) + Attribute("y1", kLineY) + Attribute("x2", x + 24) +
                Attribute("y2", kLineY) + CurveStyle(exact) + "/>\n";
        *svg +=
            "<text" + Attribute("x", x + 30) + Attribute("y", kTextY) + ">" + label + "</text>\n";
    };
    const auto dot = [&](double x, bool black, const char* label) {
        *svg +=
            "<circle" + Attribute("cx", x) + Attribute("cy", kLineY) + MistakeStyle(black) + "/>\n";
        *svg +=
            "<text" + Attribute("x", x + 10) + Attribute("y", kTextY) + ">" + label + "</text>\n";
    };
    sample(kPlotLeft, true, "exact (solved)");
    sample(214, false, "selective (estimated)");
    dot(400, true, "Black&apos;s mistake");
    dot(530, false, "White&apos;s mistake");
    *svg += "</g>\n";
}

void AppendAxes(const Frame& frame, std::string* svg) {
    // Five grid lines from top to bottom; at scale 8 they stand at +8, +4, 0, -4 and -8.
    for (int step = 2; step >= -2; --step) {
        // The product comes before the halving, since step / 2 alone would be 0 for steps of one.
        const int discs = frame.scale * step / 2;
        const double y = frame.Y(discs);
        const std::string label = (discs > 0 ? "+" : "") + std::to_string(discs);
        *svg += "<g class=\"y-tick\"><line" + Attribute("x1", kPlotLeft) + Attribute("y1", y) +
                Attribute("x2", kPlotRight) + Attribute("y2", y) + " stroke=\"" + kGridColour +
                "\"/><text" + Attribute("x", kPlotLeft - 6) + Attribute("y", y + 4) +
                " text-anchor=\"end\">" + label + "</text></g>\n";
    }
    for (int ply = 0; ply <= frame.lastPly; ply += kPlyTickStep) {
        const double x = frame.X(ply);
        *svg += "<g class=\"x-tick\"><line" + Attribute("x1", x) + Attribute("y1", kPlotTop) +
                Attribute("x2", x) + Attribute("y2", kPlotBottom) + " stroke=\"" + kGridColour +
                "\"/><text" + Attribute("x", x) + Attribute("y", kPlotBottom + 16) +
                " text-anchor=\"middle\">" + std::to_string(ply) + "</text></g>\n";
    }
    *svg += "<rect class=\"plot\"" + Attribute("x", kPlotLeft) + Attribute("y", kPlotTop) +
            Attribute("width", kPlotRight - kPlotLeft) +
            Attribute("height", kPlotBottom - kPlotTop) + " fill=\"none\" stroke=\"#999999\"/>\n";
    *svg += "<line class=\"zero\"" + Attribute("x1", kPlotLeft) + Attribute("y1", kZeroY) +
            Attribute("x2", kPlotRight) + Attribute("y2", kZeroY) +
            " stroke=\"#555555\" stroke-width=\"1.5\"/>\n";
    *svg += "<text class=\"axis-label\"" + Attribute("x", (kPlotLeft + kPlotRight) / 2) +
            Attribute("y", kPlotBottom + 38) + " text-anchor=\"middle\">ply</text>\n";
    // The label turns about its own anchor point; a rotation without a centre would swing it
    // around the picture's top left corner.
    const std::string middle = Number(18) + " " + Number(kZeroY);
    *svg += "<text class=\"axis-label\"" + Attribute("x", 18) + Attribute("y", kZeroY) +
            " transform=\"rotate(-90 " + middle +
            ")\" text-anchor=\"middle\">discs (+ Black ahead / - White ahead)</text>\n";
}

// Each stretch of one kind as one line, joined to the value before it.
void AppendCurve(const std::vector<GraphPoint>& points, const Frame& frame, std::string* svg) {
    const auto vertex = [&](const GraphPoint& point) {
        return Number(frame.X(point.ply)) + "," + Number(frame.Y(point.blackValue));
    };
    // A single point has no segment, and the loop below, which starts at the second point, would
    // draw nothing for it.
    if (points.size() == 1) {
        const GraphPoint& only = points.front();
        *svg += std::string("<circle class=\"") + (only.exact ? "exact" : "selective") + "\"" +
                Attribute("cx", frame.X(only.ply)) + Attribute("cy", frame.Y(only.blackValue)) +
                " r=\"3\" fill=\"" + (only.exact ? kExactColour : kSelectiveColour) + "\"/>\n";
        return;
    }
    // Starts at the second point because a segment takes the kind of the value it leads to. With
    // two estimated points and then two exact ones, the first line joins points 0 and 1, and the
    // second runs from point 1 through 2 and 3. An empty list draws nothing.
    for (std::size_t first = 1; first < points.size();) {
        const bool exact = points[first].exact;
        std::size_t end = first;
        // Passes at least points[first] itself, so end moves on and the outer loop finishes.
        while (end < points.size() && points[end].exact == exact) {
            ++end;
        }
        *svg += std::string("<polyline class=\"") + (exact ? "exact" : "selective") +
                "\" points=\"" + vertex(points[first - 1]);
        for (std::size_t i = first; i < end; ++i) {
            *svg += " " + vertex(points[i]);
        }
        *svg += "\" fill=\"none\"" + CurveStyle(exact) +
                " stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n";
        first = end;
    }
}

void AppendMistakes(const std::vector<GraphPoint>& points, const Frame& frame, std::string* svg) {
    for (const GraphPoint& point : points) {
        if (point.mistake) {
            *svg += std::string("<circle class=\"mistake ") +
                    (point.blackMoved ? "black" : "white") + "\"" +
                    Attribute("cx", frame.X(point.ply)) +
                    Attribute("cy", frame.Y(point.blackValue)) + MistakeStyle(point.blackMoved) +
                    "/>\n";
        }
    }
}

}  // namespace

std::string SvgGraph(const std::vector<GraphPoint>& points, const GraphTitle& title) {
    // A sorted copy leaves the caller's order alone. The curve joins neighbours in the list, so
    // they must stand in order of ply; the stable sort keeps points of the same ply as they were
    // given.
    std::vector<GraphPoint> inOrder = points;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const GraphPoint& a, const GraphPoint& b) { return a.ply < b.ply; });
    const Frame frame = FrameOf(inOrder);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + Attribute("width", kWidth) +
        Attribute("height", kHeight) + " viewBox=\"0 0 " + std::to_string(kWidth) + " " +
        std::to_string(kHeight) +
        "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"11\" fill=\"#222222\">\n";
    svg += "<title>" + XmlText(TitleText(title)) + "</title>\n";
    // Comes before everything else that is painted, or it would cover it.
    svg += "<rect class=\"background\"" + Attribute("width", kWidth) +
           Attribute("height", kHeight) + " fill=\"#ffffff\"/>\n";
    AppendTitleText(title, &svg);
    AppendLegend(&svg);
    AppendAxes(frame, &svg);
    AppendCurve(inOrder, frame, &svg);
    // Last, so that the curve does not run over the dots.
    AppendMistakes(inOrder, frame, &svg);
    svg += "</svg>\n";
    return svg;
}
