// Writes the graphs of a sample game, and of a game without moves, as
// game.svg and empty.svg into the folder given, for the checks that read
// them with other programs.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "review/evaluation_graph.h"
#include "review/svg_graph.h"

namespace {

// Black leads in the opening, White takes the middle game over, and the
// last twenty plies are solved.
std::vector<GraphPoint> SampleGame() {
    std::vector<GraphPoint> points;
    for (int ply = 1; ply <= 60; ++ply) {
        GraphPoint point;
        point.ply = ply;
        point.blackMoved = ply % 2 == 1;
        point.exact = ply > 40;
        if (ply <= 20) {
            point.blackValue = ply * 0.9 + std::sin(ply) * 2;
        } else if (ply <= 40) {
            point.blackValue = 18 - (ply - 20) * 2.1 + std::sin(ply) * 3;
        } else {
            point.blackValue = ply < 50 ? -22 : -14;
        }
        point.mistake = ply == 23 || ply == 30 || ply == 44 || ply == 51;
        points.push_back(point);
    }
    return points;
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "sample_graphs: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const GraphTitle title{"Ann <\"the wall\">", "Bo & Co's", "20-44"};
    const bool written = Write(folder + "/game.svg", SvgGraph(SampleGame(), title)) &&
                         Write(folder + "/empty.svg", SvgGraph({}, {}));
    return written ? 0 : 1;
}
