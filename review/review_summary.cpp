/*
 * Decides which moves count as mistakes and adds up one colour's moves with that same test.
 */
#include "review/review_summary.h"

MoveFlag FlagOf(const PlyVerdict& verdict, double threshold) {
    // The test against 0 keeps a lossless move unflagged even when the threshold is 0.
    if (verdict.played == kPass || verdict.loss <= 0 || verdict.loss < threshold) {
        return MoveFlag::kNone;
    }
    return verdict.exact ? MoveFlag::kMistake : MoveFlag::kPossibleMistake;
}

ColourSummary Summarise(const std::vector<PlyVerdict>& verdicts, bool black, double threshold) {
    ColourSummary summary;
    summary.black = black;
    for (const PlyVerdict& verdict : verdicts) {
        if (verdict.blackMoved != black || verdict.played == kPass) {
            continue;
        }
        ++summary.moves;
        summary.totalLoss += verdict.loss;
        const MoveFlag flag = FlagOf(verdict, threshold);
        summary.mistakes += flag == MoveFlag::kMistake ? 1 : 0;
        summary.possibleMistakes += flag == MoveFlag::kPossibleMistake ? 1 : 0;
        // Strictly greater, so the first of equal losses stays.
        if (verdict.loss > summary.largestLoss) {
            summary.largestLoss = verdict.loss;
            // Points into the caller's vector, which must outlive the summary unchanged.
            summary.largest = &verdict;
        }
    }
    return summary;
}
