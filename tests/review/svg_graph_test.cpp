// The SVG graph read back as a document: its frame, where its values land,
// how it tells exact from estimated values, its mistakes and its title.
#include "review/svg_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "review/evaluation_graph.h"
#include "tests/review/graph_points.h"
#include "tests/review/xml_document.h"

namespace {

// Each number is off by at most 0.05, which makes 0.1 for the two, and the last 0.01 leaves room
// for floating point.
constexpr double kRounding = 0.11;  // two numbers, each written to the tenth

// 'E' for an exact value, 'S' for an estimated one, ply by ply.
std::vector<GraphPoint> GameOfKinds(const std::string& kinds) {
    std::vector<GraphPoint> points;
    for (char kind : kinds) {
        // The size before the push gives plies that count from 1.
        const int ply = static_cast<int>(points.size()) + 1;
        // The values run -3, 0, 3, 6, -6 and repeat, so neighbouring points differ in height and
        // all of them fit the smallest scale of 8.
        points.push_back(PointAt(ply, (ply % 5) * 3 - 6, kind == 'E'));
    }
    return points;
}

// A document that does not parse is reported with its text, and an empty element comes back so
// that the caller can go on; its later checks then fail too, after the message that tells why.
XmlElement Read(const std::string& svg) {
    std::string error;
    std::optional<XmlElement> root = ReadXml(svg, &error);
    if (!root) {
        ADD_FAILURE() << error << "\n" << svg;
        return XmlElement();
    }
    return *root;
}

// Reads an attribute that has to be a number from its first character to its last: "12px" uses 2
// of 4 characters and fails. If nothing can be read the result is NaN, which also fails the range
// checks of the callers, since comparisons with NaN are false.
double Number(const XmlElement& element, const char* attribute) {
    const std::string text = element.Attribute(attribute);
    std::size_t used = 0;
    double value = std::numeric_limits<double>::quiet_NaN();
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The test for empty text is needed on its own, because a missing attribute leaves both the
    // used count and the size at 0.
    if (text.empty() || used != text.size()) {
        ADD_FAILURE() << element.name << " " << attribute << "=\"" << text << "\"";
    }
    return value;
}

struct Vertex {
    double x = 0;
    double y = 0;
};

// Expects the points as "x,y" pairs with blanks between the pairs and none inside them, since the
// stream splits at each blank.
std::vector<Vertex> VerticesOf(const XmlElement& polyline) {
    std::vector<Vertex> vertices;
    std::istringstream points(polyline.Attribute("points"));
    std::string pair;
    while (points >> pair) {
        const std::size_t comma = pair.find(',');
        vertices.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    return vertices;
}

// The scale as the document's own axes state it.
struct Axes {
    // The largest label found, so it stays 0 if no tick has a positive one.
    int scale = 0;
    std::map<int, double> yOfLabel;  // discs by their tick labels
    std::map<int, double> xOfLabel;  // plies by theirs

    // Between the outermost ticks, where their rounding matters least.
    double Y(double value) const {
        // Interpolates between the labels +scale and -scale, so both must exist or at() throws.
        // With a scale of 8 the value 4 lies (8 - 4) / 16, a quarter of the way down.
        const double top = yOfLabel.at(scale);
        const double bottom = yOfLabel.at(-scale);
        return top + (bottom - top) * (scale - value) / (2 * scale);
    }
    double X(int ply) const {
        // The map is sorted by ply, so its ends are the first and last tick. At least two ticks
        // are needed, as a single one would make the divisor 0.
        const auto [first, origin] = *xOfLabel.begin();
        const auto [last, end] = *xOfLabel.rbegin();
        return origin + (end - origin) * (ply - first) / (last - first);
    }
};

Axes AxesOf(const XmlElement& root) {
    Axes axes;
    // Takes one tick group apart into the number of its label and the place of its line. The order
    // of the two children does not matter, but a label without a leading number makes stoi throw.
    const auto tick = [](const XmlElement* group, const char* at) {
        double where = std::numeric_limits<double>::quiet_NaN();
        std::string label;
        for (const XmlElement& child : group->children) {
            if (child.name == "line") {
                where = Number(child, at);
            } else if (child.name == "text") {
                label = child.text;
            }
        }
        return std::make_pair(std::stoi(label), where);
    };
    for (const XmlElement* group : ElementsWithClass(root, "y-tick")) {
        const auto [discs, y] = tick(group, "y1");
        axes.yOfLabel[discs] = y;
        axes.scale = std::max(axes.scale, discs);
    }
    for (const XmlElement* group : ElementsWithClass(root, "x-tick")) {
        const auto [ply, x] = tick(group, "x1");
        axes.xOfLabel[ply] = x;
    }
    // The position formulas rest on these ticks: the negative end of the scale for Y, and two
    // different plies for X.
    EXPECT_EQ(axes.yOfLabel.count(0), 1u);
    EXPECT_EQ(axes.yOfLabel.count(-axes.scale), 1u) << "a scale of one side only";
    EXPECT_EQ(axes.xOfLabel.count(0), 1u);
    EXPECT_EQ(axes.xOfLabel.count(10), 1u);
    return axes;
}

// The curve's vertices in order, each once, with the kind of the segment
// that reaches it (the first one's own kind).
struct CurveVertex {
    Vertex at;
    bool exact = false;
};

// Joins the drawn pieces back into one vertex per ply, in the order the elements are listed. For
// kinds SSE the pieces are plies 1 to 2 and 2 to 3; the second ply 2 is checked against the first
// and dropped, which leaves three vertices. Only elements of class exact or selective count, so
// these classes have to stay off the legend's samples.
std::vector<CurveVertex> CurveOf(const XmlElement& root) {
    std::vector<CurveVertex> curve;
    for (const XmlElement* element : AllElements(root)) {
        const bool exact = element->HasClass("exact");
        if (!exact && !element->HasClass("selective")) {
            continue;
        }
        // A single point makes no line and can only be found as a circle.
        if (element->name == "circle") {
            curve.push_back({{Number(*element, "cx"), Number(*element, "cy")}, exact});
            continue;
        }
        EXPECT_EQ(element->name, "polyline");
        const std::vector<Vertex> vertices = VerticesOf(*element);
        EXPECT_GE(vertices.size(), 2u);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The joint belongs to the stretch that reached it and keeps that stretch's kind.
            // Without the skip every change of kind would add a vertex, and the indices would no
            // longer match the plies.
            if (i == 0 && !curve.empty()) {
                // A stretch starts where the one before it ended.
                EXPECT_NEAR(vertices[0].x, curve.back().at.x, 1e-9);
                EXPECT_NEAR(vertices[0].y, curve.back().at.y, 1e-9);
                continue;
            }
            // The very first vertex takes the kind of its stretch, which is the kind of the second
            // ply: for SE it is marked exact though its own value is estimated.
            curve.push_back({vertices[i], exact});
        }
    }
    return curve;
}

// A curve's or a legend sample's look.
std::pair<std::string, std::string> StyleOf(const XmlElement& element) {
    return {element.Attribute("stroke"), element.Attribute("stroke-dasharray")};
}

TEST(SvgGraph, IsAStandaloneDocumentWithEveryShapeInsideIt) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // A game longer than 60 plies stretches the axis, and one value lies beyond the 64 discs a
    // board can hold.
    std::vector<GraphPoint> passes = GameOf(std::vector<double>(73, 5));
    passes[40].blackValue = -70;
    const std::vector<std::vector<GraphPoint>> games = {
        {},
        {PointAt(1, 0.5, true)},
        GameOfKinds("SESESE"),
        GameOf({1, 2, 4, 8, 16, 32, 64, 32, 0, -32, -64}),
        GameOf({kNaN, 1e9, -1e9, std::numeric_limits<double>::infinity(), -0.04}),
        passes,
    };
    for (const std::vector<GraphPoint>& game : games) {
        SCOPED_TRACE(testing::Message() << game.size() << " plies");
        const std::string svg = SvgGraph(game, {});
        // Searching backwards from position 0 can only match at the very start, so nothing may
        // stand before the XML declaration, not even a blank.
        EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
        const XmlElement root = Read(svg);
        EXPECT_EQ(root.name, "svg");
        EXPECT_EQ(root.Attribute("xmlns"), "http://www.w3.org/2000/svg");
        const double width = Number(root, "width");
        const double height = Number(root, "height");
        EXPECT_GE(width, 600);
        EXPECT_GE(height, 300);
        std::istringstream box(root.Attribute("viewBox"));
        double box4[4] = {-1, -1, -1, -1};
        box >> box4[0] >> box4[1] >> box4[2] >> box4[3];
        EXPECT_EQ(box4[0], 0);
        EXPECT_EQ(box4[1], 0);
        EXPECT_EQ(box4[2], width);
        EXPECT_EQ(box4[3], height);

        for (const XmlElement* element : AllElements(root)) {
            // An element carries only some of these attributes, so absent ones are passed over
            // before Number would report them as failures.
            for (const char* x : {"x", "x1", "x2", "cx"}) {
                if (!element->Attribute(x).empty()) {
                    const double at = Number(*element, x);
                    EXPECT_TRUE(at >= 0 && at <= width) << element->name << " " << x << "=" << at;
                }
            }
            for (const char* y : {"y", "y1", "y2", "cy"}) {
                if (!element->Attribute(y).empty()) {
                    const double at = Number(*element, y);
                    EXPECT_TRUE(at >= 0 && at <= height) << element->name << " " << y << "=" << at;
                }
            }
            if (element->name == "polyline") {
                for (const Vertex& v : VerticesOf(*element)) {
                    EXPECT_TRUE(v.x >= 0 && v.x <= width && v.y >= 0 && v.y <= height)
                        << v.x << "," << v.y;
                }
            }
        }
        // Each ply has its vertex even if its value is NaN or infinite; leaving such points out
        // would shift every later index.
        EXPECT_EQ(CurveOf(root).size(), game.size());
        EXPECT_EQ(ElementsWithClass(root, "legend").size(), 1u);
        EXPECT_EQ(ElementsWithClass(root, "axis-label").size(), 2u);
    }
}

TEST(SvgGraph, PutsEachValueWhereItsScaleSays) {
    const std::vector<std::vector<double>> games = {
        {0, 4, 8, -8, -2.5}, {3, -1}, {10, 20, -37.5, 0.25}, {-63.95, 64, 12}, {90, -75, 33},
    };
    for (const std::vector<double>& values : games) {
        SCOPED_TRACE(testing::PrintToString(values));
        const std::vector<GraphPoint> game = GameOf(values);
        const XmlElement root = Read(SvgGraph(game, {}));
        const Axes axes = AxesOf(root);

        double largest = 0;
        for (double value : values) {
            largest = std::max(largest, std::fabs(value));
        }
        // Values past 64 do not widen the scale: for 90, -75 and 33 at least 64 is asked, not 90.
        // Small games still get 8, as with 3 and -1.
        EXPECT_GE(axes.scale, std::min(largest, 64.0));
        EXPECT_GE(axes.scale, 8);

        const auto plots = ElementsWithClass(root, "plot");
        const auto zeros = ElementsWithClass(root, "zero");
        ASSERT_EQ(plots.size(), 1u);
        ASSERT_EQ(zeros.size(), 1u);
        const double top = Number(*plots[0], "y");
        const double bottom = top + Number(*plots[0], "height");
        // The scale read from the labels is held against the plot's own rectangle and zero line,
        // so labels that agree among themselves but sit in the wrong place are caught.
        EXPECT_NEAR(axes.Y(axes.scale), top, kRounding) << "+scale at the plot's top";
        EXPECT_NEAR(axes.Y(-axes.scale), bottom, kRounding) << "-scale at its bottom";
        EXPECT_NEAR(Number(*zeros[0], "y1"), axes.Y(0), kRounding);
        EXPECT_NEAR(Number(*zeros[0], "y2"), axes.Y(0), kRounding);
        EXPECT_NEAR(axes.X(0), Number(*plots[0], "x"), kRounding);

        const std::vector<CurveVertex> curve = CurveOf(root);
        ASSERT_EQ(curve.size(), game.size());
        for (std::size_t i = 0; i < game.size(); ++i) {
            // A value outside the board is drawn at the edge: 90 lands on +64 and -75 on -64.
            const double drawn = std::clamp(game[i].blackValue, -64.0, 64.0);
            EXPECT_NEAR(curve[i].at.x, axes.X(game[i].ply), kRounding) << "ply " << game[i].ply;
            EXPECT_NEAR(curve[i].at.y, axes.Y(drawn), kRounding) << "value " << drawn;
            EXPECT_GE(curve[i].at.y, top - kRounding);
            EXPECT_LE(curve[i].at.y, bottom + kRounding);
        }
    }
}

TEST(SvgGraph, StretchesThePlyAxisToTheNextTenOfALongGame) {
    // The axis never ends before 60, a full ten is kept as it is, and one ply more adds ten: 60
    // stays 60, 61 gives 70.
    const struct {
        int plies;
        int lastTick;
    } cases[] = {{0, 60}, {12, 60}, {60, 60}, {61, 70}, {73, 80}};
    for (const auto& c : cases) {
        const XmlElement root = Read(SvgGraph(GameOf(std::vector<double>(c.plies, 1)), {}));
        const Axes axes = AxesOf(root);
        const auto plots = ElementsWithClass(root, "plot");
        ASSERT_EQ(plots.size(), 1u);
        ASSERT_FALSE(axes.xOfLabel.empty());
        EXPECT_EQ(axes.xOfLabel.rbegin()->first, c.lastTick) << c.plies << " plies";
        EXPECT_NEAR(axes.xOfLabel.rbegin()->second,
                    Number(*plots[0], "x") + Number(*plots[0], "width"), kRounding);
        // The map yields the plies in rising order, so counting up in tens finds a missing tick as
        // well as an extra one.
        int expected = 0;
        for (const auto& [ply, x] : axes.xOfLabel) {
            EXPECT_EQ(ply, expected);
            EXPECT_NEAR(x, axes.X(ply), kRounding);
            expected += 10;
        }
    }
}

TEST(SvgGraph, DrawsTheExactStretchesApartFromTheEstimatedOnes) {
    for (const char* kinds : {"SSSEEE", "ESESE", "SSSS", "EEEE", "SE", "ES", "SSEESS"}) {
        SCOPED_TRACE(kinds);
        const std::vector<GraphPoint> game = GameOfKinds(kinds);
        const XmlElement root = Read(SvgGraph(game, {}));
        const std::vector<CurveVertex> curve = CurveOf(root);
        ASSERT_EQ(curve.size(), game.size());
        // Starts at the second ply, because the first has no segment leading to it and CurveOf
        // gives it the kind of the next one.
        for (std::size_t i = 1; i < game.size(); ++i) {
            EXPECT_EQ(curve[i].exact, game[i].exact) << "the segment to ply " << game[i].ply;
        }
        // A line for every change of kind, no more.
        std::size_t changes = 0;
        // Compares the kinds of segments, not of points, so the first point plays no part. SE has
        // one segment and no change, hence one line; SSEESS changes at plies 3 and 5, hence three.
        for (std::size_t i = 2; i < game.size(); ++i) {
            changes += game[i].exact != game[i - 1].exact;
        }
        std::size_t lines = 0;
        for (const XmlElement* element : AllElements(root)) {
            lines += element->name == "polyline";
        }
        EXPECT_EQ(lines, changes + 1);
    }

    const XmlElement root = Read(SvgGraph(GameOfKinds("SSEESSE"), {}));
    const auto exact = ElementsWithClass(root, "exact");
    const auto selective = ElementsWithClass(root, "selective");
    ASSERT_FALSE(exact.empty());
    ASSERT_FALSE(selective.empty());
    for (const XmlElement* line : exact) {
        EXPECT_EQ(StyleOf(*line), StyleOf(*exact[0]));
    }
    for (const XmlElement* line : selective) {
        EXPECT_EQ(StyleOf(*line), StyleOf(*selective[0]));
    }
    // Colour and dashes must both differ, so that either alone is enough to tell the kinds apart.
    EXPECT_NE(StyleOf(*exact[0]).first, StyleOf(*selective[0]).first) << "one colour for both";
    EXPECT_NE(StyleOf(*exact[0]).second, StyleOf(*selective[0]).second)
        << "both dashed or both solid";

    // The legend shows both looks, each with its name.
    const auto legends = ElementsWithClass(root, "legend");
    ASSERT_EQ(legends.size(), 1u);
    std::vector<std::pair<std::string, std::string>> samples;
    std::string words;
    for (const XmlElement* element : AllElements(*legends[0])) {
        if (element->name == "line") {
            samples.push_back(StyleOf(*element));
        }
        // The separator keeps the end of one text and the start of the next from forming a word
        // that no element holds.
        words += element->text + "|";
    }
    EXPECT_NE(std::find(samples.begin(), samples.end(), StyleOf(*exact[0])), samples.end());
    EXPECT_NE(std::find(samples.begin(), samples.end(), StyleOf(*selective[0])), samples.end());
    for (const char* word : {"exact", "selective", "mistake"}) {
        EXPECT_NE(words.find(word), std::string::npos) << word;
    }
}

TEST(SvgGraph, MarksEachMistakeOnTheValueItLedTo) {
    std::vector<GraphPoint> game = GameOf({2, 5, -3, -12, 7, 20, 18, -30, 4});
    for (int mistaken : {2, 3, 6, 9}) {
        game[static_cast<std::size_t>(mistaken - 1)].mistake = true;
    }
    const XmlElement root = Read(SvgGraph(game, {}));
    const std::vector<CurveVertex> curve = CurveOf(root);
    const auto marks = ElementsWithClass(root, "mistake");
    ASSERT_EQ(curve.size(), game.size());
    // The loop below steps through the marks once per mistake, so the count has to be certain
    // before they are indexed.
    ASSERT_EQ(marks.size(), 4u);

    std::size_t mark = 0;
    std::string blackFill, whiteFill;
    for (std::size_t i = 0; i < game.size(); ++i) {
        if (!game[i].mistake) {
            continue;
        }
        // Marks are matched to mistakes by order alone, which needs them drawn in the order of the
        // plies.
        const XmlElement& circle = *marks[mark++];
        SCOPED_TRACE(testing::Message() << "ply " << game[i].ply);
        EXPECT_NEAR(Number(circle, "cx"), curve[i].at.x, 1e-9);
        EXPECT_NEAR(Number(circle, "cy"), curve[i].at.y, 1e-9);
        EXPECT_GE(Number(circle, "r"), 3);
        EXPECT_EQ(circle.HasClass("black"), game[i].blackMoved);
        EXPECT_EQ(circle.HasClass("white"), !game[i].blackMoved);
        (game[i].blackMoved ? blackFill : whiteFill) = circle.Attribute("fill");
    }
    EXPECT_NE(blackFill, whiteFill);

    // Over the curve, not under it.
    const auto all = AllElements(root);
    // Looks the element up by its address, which works because both lists point into the same
    // tree. SVG paints later elements over earlier ones, so a smaller position means further
    // below.
    const auto position = [&](const XmlElement* element) {
        return std::find(all.begin(), all.end(), element) - all.begin();
    };
    for (const XmlElement* line : ElementsWithClass(root, "selective")) {
        EXPECT_LT(position(line), position(marks.front()));
    }
}

TEST(SvgGraph, AGameWithoutMovesKeepsItsFrameAndHasNoCurve) {
    const XmlElement root = Read(SvgGraph({}, {}));
    EXPECT_TRUE(ElementsWithClass(root, "exact").empty());
    EXPECT_TRUE(ElementsWithClass(root, "selective").empty());
    EXPECT_TRUE(ElementsWithClass(root, "mistake").empty());
    EXPECT_EQ(ElementsWithClass(root, "plot").size(), 1u);
    EXPECT_EQ(ElementsWithClass(root, "zero").size(), 1u);
    const Axes axes = AxesOf(root);
    EXPECT_EQ(axes.scale, 8);
    EXPECT_EQ(axes.xOfLabel.rbegin()->first, 60);
}

TEST(SvgGraph, DrawsThePointsInTheOrderOfTheirPlies) {
    std::vector<GraphPoint> game = GameOfKinds("SSSEES");
    game[2].mistake = true;
    // Holds each of the six points once, with the mistake among them. Comparing the whole
    // documents covers the curve, the marks and the axes at once.
    std::vector<GraphPoint> shuffled = {game[3], game[0], game[5], game[2], game[1], game[4]};
    EXPECT_EQ(SvgGraph(shuffled, {}), SvgGraph(game, {}));
}

// Collects by element name, not by class: the title test uses it for the document's title element,
// which is checked apart from the visible text of class title.
std::string AllText(const XmlElement& root, const char* name) {
    std::string text;
    for (const XmlElement* element : AllElements(root)) {
        if (element->name == name) {
            text += element->text + "\n";
        }
    }
    return text;
}

TEST(SvgGraph, TitleNamesThePlayersAndTheResultAsGiven) {
    // The names include markup characters, quotes, the marks that end or open comments and CDATA
    // sections, UTF-8 bytes beyond ASCII, empty parts, and names of 200 characters.
    const GraphTitle titles[] = {
        {"Alice", "Bob", "40-24"},
        {"<script>alert('x')</script>", "Tom & \"Jerry\"", "B+16 <resigned>"},
        {"\xE9\xBB\x92\xE7\x94\xB0", "", ""},
        {"", "]]> --> <!--", "W+2"},
        {std::string(200, 'x'), std::string(200, 'y'), ""},
    };
    for (const GraphTitle& title : titles) {
        SCOPED_TRACE(title.black);
        const std::string svg = SvgGraph(GameOf({1, -1}), title);
        const XmlElement root = Read(svg);
        const auto shown = ElementsWithClass(root, "title");
        ASSERT_EQ(shown.size(), 1u);
        const std::string heading = AllText(root, "title");
        for (const std::string* part : {&title.black, &title.white, &title.result}) {
            // An empty text is found in any string, so looking for it would prove nothing.
            if (!part->empty()) {
                EXPECT_NE(shown[0]->text.find(*part), std::string::npos) << *part;
                EXPECT_NE(heading.find(*part), std::string::npos) << *part;
            }
        }
        // The colours are named even where the player's name is empty.
        EXPECT_NE(shown[0]->text.find("Black"), std::string::npos);
        EXPECT_NE(shown[0]->text.find("White"), std::string::npos);
        // Looks at the raw text, since the parsed one holds the name with its brackets restored.
        EXPECT_EQ(svg.find("<script"), std::string::npos);
        if (title.black.size() > 100) {
            // Two names of 200 characters must come with a textLength, which makes the viewer fit
            // the text to that length; Number fails if the attribute is missing.
            EXPECT_LE(Number(*shown[0], "textLength"), Number(root, "width"))
                << "a long title runs off the picture";
        }
    }
}

}  // namespace
