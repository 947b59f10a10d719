#ifndef SORVELT_REVIEW_REVIEW_OPTIONS_H
#define SORVELT_REVIEW_REVIEW_OPTIONS_H

#include <string>

#include "coach/game_analysis.h"
#include "tools/common/tool_usage.h"

struct ReviewOptions {
    std::string record;  // a path, or "-" for standard input
    int game = 1;        // of a file of several
    AnalysisSettings analysis;
    int threads = 0;     // 0: one a processor
    double mistake = 2;  // the loss in discs that flags a move
    std::string svg;     // empty: no SVG
    bool ascii = false;
    bool json = false;
};

const char* ReviewUsage();

ToolRequest ParseReviewOptions(int argc, char** argv, ReviewOptions* options, std::string* error);

#endif
