/*
 * Turns the verdicts on single moves and the summaries of each colour into lines of text, a table
 * and a sentence for readers and JSON objects for scripts. Both forms ask FlagOf with the caller's
 * threshold, so they name the same moves as mistakes. The table rounds estimates to tenths, the
 * JSON keeps hundredths. Plies are stored from 0 and printed from 1. The lines carry no line end,
 * and nothing is kept between calls.
 */
#include "review/review_report.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Printed(const char* format, double value) {
    // The format must take exactly one double; a text of more than 31 characters would be cut off
    // by snprintf.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string MoveName(int square) {
    return square == kPass ? "pass" : SquareName(square);
}

const char* SideName(bool black) {
    return black ? "black" : "white";
}

// A JSON number: whole when exact, else to hundredths (no trailing zeros
// would be prettier, but a fixed form is easier to compare).
std::string JsonNumber(double value, bool exact) {
    if (exact) {
        return Printed("%.0f", value);
    }
    const std::string text = Printed("%.2f", value);
    // A value such as -0.004 prints as "-0.00"; dropping the sign gives zero one form, so that
    // outputs compare equal.
    return text == "-0.00" ? "0.00" : text;
}

const char* FlagWords(MoveFlag flag) {
    switch (flag) {
        case MoveFlag::kMistake:
            return "mistake";
        case MoveFlag::kPossibleMistake:
            return "possible mistake";
        case MoveFlag::kNone:
            // There is no default case, so a compiler can warn when a new flag has no words here.
            break;
    }
    return "";
}

}  // namespace

std::string ShownValue(double discs, bool exact) {
    // Rounding comes before the test for zero, so that -0.04 becomes "0.0" and not "-0.0". An
    // estimate of 0.37 goes through 3.7 and 4 to "+0.4".
    const double shown = exact ? std::round(discs) : std::round(discs * 10) / 10;
    if (shown == 0) {
        return exact ? "0" : "0.0";
    }
    return Printed(exact ? "%+.0f" : "%+.1f", shown);
}

std::string ShownLoss(double discs, bool exact) {
    // std::round takes halves away from zero, as in ShownValue, so 0.25 shows as 0.3 where printf
    // alone would usually give 0.2.
    return exact ? Printed("%.0f", discs) : Printed("%.1f", std::round(discs * 10) / 10);
}

std::string TableHeading() {
    return " move  side   played  value   best  value   loss  search";
}

std::string TableLine(const PlyVerdict& verdict, double threshold) {
    char line[160];
    const std::string search =
        verdict.exact ? std::string("exact") : "depth " + std::to_string(verdict.depth);
    // A pass has no alternative to compare with, so its line ends after the value.
    if (verdict.played == kPass) {
        std::snprintf(line, sizeof line, "%5d  %-5s  %-6s  %5s", verdict.ply + 1,
                      SideName(verdict.blackMoved), "pass",
                      ShownValue(verdict.value, verdict.exact).c_str());
        return line;
    }
    const std::string loss = ShownLoss(verdict.loss, verdict.exact);
    // The widths here match the words of TableHeading; change both together.
    std::snprintf(line, sizeof line, "%5d  %-5s  %-6s  %5s   %-4s  %5s  %5s  %-8s %s",
                  verdict.ply + 1, SideName(verdict.blackMoved), MoveName(verdict.played).c_str(),
                  ShownValue(verdict.value, verdict.exact).c_str(), MoveName(verdict.best).c_str(),
                  ShownValue(verdict.bestValue, verdict.exact).c_str(), loss.c_str(),
                  search.c_str(), FlagWords(FlagOf(verdict, threshold)));
    // An unflagged move ends in the padding of the search column and the blank before the empty
    // flag.
    std::string text = line;
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::string SummaryLine(const ColourSummary& summary) {
    std::string line = summary.black ? "Black  " : "White  ";
    line += std::to_string(summary.moves) + (summary.moves == 1 ? " move" : " moves");
    line += ", lost " + Printed("%.1f", summary.totalLoss) + " discs in all, ";
    // The count takes in both kinds, so one certain and one possible mistake read "2 mistakes (1
    // possible)".
    const int flagged = summary.mistakes + summary.possibleMistakes;
    line += std::to_string(flagged) + (flagged == 1 ? " mistake" : " mistakes");
    if (summary.possibleMistakes > 0) {
        line += " (" + std::to_string(summary.possibleMistakes) + " possible)";
    }
    // A null largest gives "0", which fails the test below, so the pointer is followed there only
    // when it is set.
    const std::string largest =
        summary.largest != nullptr ? ShownLoss(summary.largestLoss, summary.largest->exact) : "0";
    // A loss too small to show is none worth naming.
    if (largest != "0" && largest != "0.0") {
        line += ", the largest " + largest + " at move " +
                std::to_string(summary.largest->ply + 1) + " (" +
                MoveName(summary.largest->played) + ")";
    }
    return line;
}

std::string JsonPlyLine(const PlyVerdict& verdict, double threshold) {
    std::string line = "{\"ply\":" + std::to_string(verdict.ply + 1);
    line += ",\"side\":\"" + std::string(SideName(verdict.blackMoved)) + "\"";
    line += ",\"played\":\"" + MoveName(verdict.played) + "\"";
    line += ",\"value\":" + JsonNumber(verdict.value, verdict.exact);
    line += ",\"best\":\"" + MoveName(verdict.best) + "\"";
    line += ",\"best_value\":" + JsonNumber(verdict.bestValue, verdict.exact);
    line += ",\"loss\":" + JsonNumber(verdict.loss, verdict.exact);
    line += std::string(",\"exact\":") + (verdict.exact ? "true" : "false");
    line += ",\"depth\":" + std::to_string(verdict.depth);
    line += ",\"nodes\":" + std::to_string(verdict.nodes);
    const MoveFlag flag = FlagOf(verdict, threshold);
    // An unflagged move gets a bare JSON null, a flagged one a quoted string.
    line += std::string(",\"mistake\":") +
            (flag == MoveFlag::kNone ? "null" : "\"" + std::string(FlagWords(flag)) + "\"");
    return line + "}";
}

std::string JsonSummaryLine(const ColourSummary& summary) {
    std::string line = "{\"summary\":\"" + std::string(SideName(summary.black)) + "\"";
    line += ",\"moves\":" + std::to_string(summary.moves);
    // The sum may mix solved and estimated losses, so it is printed to hundredths even when whole:
    // 12 becomes 12.00.
    line += ",\"total_loss\":" + JsonNumber(summary.totalLoss, false);
    line += ",\"mistakes\":" + std::to_string(summary.mistakes);
    line += ",\"possible_mistakes\":" + std::to_string(summary.possibleMistakes);
    line += ",\"largest_loss\":" + JsonNumber(summary.largestLoss, false);
    line += ",\"largest_ply\":" +
            (summary.largest != nullptr ? std::to_string(summary.largest->ply + 1) : "null");
    return line + "}";
}
