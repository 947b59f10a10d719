// sorvelt-review: where a game was won and lost. Each move's value against
// the best, exact in the ending, the mistakes flagged, a summary a colour
// and the graph of the evaluation.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coach/game_analysis.h"
#include "records/record_formats.h"
#include "review/evaluation_graph.h"
#include "review/record_input.h"
#include "review/review_options.h"
#include "review/review_report.h"
#include "review/review_summary.h"
#include "review/svg_graph.h"
#include "review/terminal_graph.h"
#include "tools/common/output_check.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"

namespace {

constexpr char kTool[] = "sorvelt-review";

// The evaluation after each ply, from Black's view.
std::vector<GraphPoint> GraphOf(const std::vector<PlyVerdict>& verdicts, double threshold) {
    std::vector<GraphPoint> points;
    for (const PlyVerdict& verdict : verdicts) {
        GraphPoint point;
        // A verdict counts its plies from 0, a graph point from 1.
        point.ply = verdict.ply + 1;
        // A verdict's value is from the mover's side, so White's is negated: 3 discs for White
        // become -3.
        point.blackValue = verdict.blackMoved ? verdict.value : -verdict.value;
        point.exact = verdict.exact;
        // The same flag and threshold as the report uses, so graph and table mark the same moves.
        point.mistake = FlagOf(verdict, threshold) != MoveFlag::kNone;
        point.blackMoved = verdict.blackMoved;
        points.push_back(point);
    }
    return points;
}

GraphTitle TitleOf(const GameRecord& game) {
    GraphTitle title;
    title.black = FieldOf(game, "PB");
    title.white = FieldOf(game, "PW");
    title.result = FieldOf(game, "RE");
    return title;
}

bool WriteFile(const std::string& path, const std::string& text, int* error) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        *error = errno;
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    *error = errno;
    // The close counts too: buffered bytes may be written only then, and a full disk may show up
    // no sooner. fclose stands first in the condition so that the file is closed even after a
    // short write.
    return std::fclose(out) == 0 && written;
}

// "reviewing: 12 of 60 moves" over itself, on a terminal.
void ShowProgress(int done, int total) {
    // The carriage return without a newline lets each call write over the last one.
    std::fprintf(stderr, "\r%s: %d of %d moves judged", kTool, done, total);
    std::fflush(stderr);
}

void ClearProgress() {
    // Blanks out 60 columns, more than the progress line takes for a game of 60 moves, and leaves
    // the cursor at the start.
    std::fprintf(stderr, "\r%*s\r", 60, "");
    std::fflush(stderr);
}

}  // namespace

// Goes from options to record, output check, search tables, analysis and report, and returns a
// status at the first step that fails. What can be refused early comes before the analysis, the
// long part of the run.
int main(int argc, char** argv) {
    ReviewOptions options;
    int status = kToolDone;
    if (!StartTool(argc, argv, kTool, ReviewUsage(), ParseReviewOptions, &options, &status)) {
        return status;
    }
    std::string bytes;
    std::string error;
    if (!ReadRecordBytes(options.record, &bytes, &error)) {
        // ReadRecordBytes names the input in its own message, so only the tool's name is added
        // here.
        std::fprintf(stderr, "%s: %s\n", kTool, error.c_str());
        return kToolReadFailed;
    }
    GameRecord game;
    if (!ReadRecord(bytes, options.game, &game, &error)) {
        // ReadRecord sees bytes and no path, so its message gets the input's name here.
        const std::string name = options.record == "-" ? "standard input" : options.record;
        std::fprintf(stderr, "%s: %s: %s\n", kTool, name.c_str(), error.c_str());
        return kToolSomeFailed;
    }
    // Done before the search, so that an output refused here costs no analysis time.
    if (const int failed =
            CheckOutputs(kTool, {options.svg.empty() ? nullptr : options.svg.c_str()});
        failed != kToolDone) {
        return failed;
    }
    // Declared before the analyst, which is given its address, and so destroyed after it.
    SearchTools tools;
    if (!tools.Prepare(options.threads)) {
        std::fprintf(stderr, "%s: no memory for the search's tables\n", kTool);
        return kToolUsage;
    }
    GameAnalyst analyst(options.analysis, &tools);
    // Without a terminal the progress line is left out, which keeps its carriage returns from a
    // redirected stderr.
    const bool progress = IsTerminal(stderr);
    const std::vector<PlyVerdict> verdicts =
        analyst.Analyse(game, progress ? GameAnalyst::Progress(ShowProgress) : nullptr);
    if (progress) {
        ClearProgress();
    }
    // Black first, then White: both forms of the report print them in this order.
    const ColourSummary summaries[2] = {Summarise(verdicts, true, options.mistake),
                                        Summarise(verdicts, false, options.mistake)};
    const std::vector<GraphPoint> points = GraphOf(verdicts, options.mistake);
    // In this form stdout carries JSON lines only, without heading, blank line or graph.
    if (options.json) {
        for (const PlyVerdict& verdict : verdicts) {
            std::printf("%s\n", JsonPlyLine(verdict, options.mistake).c_str());
        }
        for (const ColourSummary& summary : summaries) {
            std::printf("%s\n", JsonSummaryLine(summary).c_str());
        }
    } else {
        std::printf("%s\n", TableHeading().c_str());
        for (const PlyVerdict& verdict : verdicts) {
            std::printf("%s\n", TableLine(verdict, options.mistake).c_str());
        }
        std::printf("\n");
        for (const ColourSummary& summary : summaries) {
            std::printf("%s\n", SummaryLine(summary).c_str());
        }
        std::printf("\nThe evaluation after each move, in discs for Black:\n");
        for (const std::string& line : TerminalGraph(points, options.ascii, 12)) {
            std::printf("%s\n", line.c_str());
        }
    }
    // Sends the report out before the SVG is tried, so it comes ahead of a message about a failed
    // write.
    std::fflush(stdout);
    // The SVG does not depend on the form of the report: it is written with --json as well.
    if (!options.svg.empty()) {
        int writeError = 0;
        if (!WriteFile(options.svg, SvgGraph(points, TitleOf(game)), &writeError)) {
            return ReportWriteFailure(kTool, options.svg.c_str(), writeError);
        }
    }
    // The printf results above are not looked at one by one; the exit status rests on this check
    // at the end.
    return CheckPrinted(kTool);
}
