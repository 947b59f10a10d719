/*
 * Answers the two coaching commands: hints for the position on the board, and a value for the
 * positions of the game so far. Both turn the session's state into the engine's own form, make
 * sure the shared coach tools are ready, run the search and write one line per result. Neither
 * changes the game or the side to move. Running out of memory during the search becomes a refusal,
 * so no such exception leaves these methods.
 */
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "ai/search_ai.h"
#include "coach/game_analysis.h"
#include "coach/move_advisor.h"
#include "gtp/gtp_board_text.h"
#include "gtp/gtp_refusals.h"
#include "gtp/gtp_session.h"
#include "gtp/history_record.h"

namespace {

// A hint is for a board that waits on it: twelve plies end within seconds.
constexpr int kHintDepth = 12;
// An analysis walks the whole game: exact where the solves stay short,
// a tenth of a second a position above.
constexpr int kAnalysisExactEmpties = 24;
constexpr double kAnalysisSeconds = 0.1;
// A game has at most 60 moves, a pass before each and one after the last:
// 122 positions, a line of at most 11 bytes each ("121 -64.00\n").
static_assert(122 * 11 + 16 <= kMaxAnswer, "an analysis fits in one answer");

// Looks at the side to move only; for the other side, callers hand in Passed(b).
bool HasMove(const Bitboard& b) {
    return LegalMoves(b.player, b.opponent) != 0;
}

void AppendHints(const std::vector<MoveHint>& hints, GtpAnswer* text) {
    for (const MoveHint& hint : hints) {
        // The first hint is known by its address, so line feeds stand between the lines and none
        // follows the last.
        if (&hint != &hints.front()) {
            text->Append('\n');
        }
        AppendVertex(SquarePosition(hint.move), text);
        text->Append(' ');
        text->AppendHundredths(hint.value);
        text->Append(' ');
        // The last word tells how far to believe the value: a line ends in "exact" for a solved
        // move, or in the search depth, as in "D3 1.50 12".
        if (hint.exact) {
            text->Append("exact");
        } else {
            text->AppendNumber(hint.depth);
        }
    }
}

}  // namespace

// The tools are prepared at the first command that needs them and then kept for both commands. A
// failure leaves coachReady_ false, so the next command tries again.
bool GtpSession::PrepareCoach() {
    if (!coachReady_) {
        coachReady_ = coachTools_.Prepare(0);
    }
    return coachReady_;
}

bool GtpSession::Hint(const GtpWords& words, GtpAnswer* text) {
    int64_t count = 0;
    Bitboard b;
    // A count of 0 is refused like a word that is no number. The board is read for toMove_, so the
    // hints are for the side whose turn the session holds.
    if (!ParseCount(words.word[0], INT32_MAX, &count) || count < 1 ||
        !ReadBitboard(game_.board, toMove_, &b)) {
        return Refuse(text, kSyntaxError);
    }
    // With no move to advise, the answer is a pass if the other side can still play, and an empty
    // success if the game is over. Neither case needs the tools, so this comes before
    // PrepareCoach.
    if (!HasMove(b)) {
        if (HasMove(Passed(b))) {
            text->Append(kPassVertex);
        }
        return true;
    }
    if (!PrepareCoach()) {
        return Refuse(text, kOutOfMemory);
    }
    AdviceSettings settings;
    settings.depth = kHintDepth;
    MoveAdvisor advisor(settings, &coachTools_);
    try {
        // The count is cut to the number of squares before the cast: asking for 1000 hints asks
        // the advisor for 64.
        const std::vector<MoveHint> hints =
            advisor.Hints(b, static_cast<int>(std::min<int64_t>(count, kSquareCount)), nullptr);
        if (hints.empty()) {
            return Refuse(text, kNoMoveFound);
        }
        AppendHints(hints, text);
    } catch (const std::bad_alloc&) {
        // Some hints may already be in the text; without the clearing, the refusal would be glued
        // to their end.
        text->Clear();
        return Refuse(text, kOutOfMemory);
    }
    return true;
}

bool GtpSession::Analyze(const GtpWords&, GtpAnswer* text) {
    try {
        GameRecord game;
        // The record is built inside the try because it allocates as well. A history that cannot
        // be turned into a record is refused before any tools are prepared.
        if (!RecordOfGame(game_, toMove_, &game)) {
            return Refuse(text, kOutOfTurn);
        }
        if (!PrepareCoach()) {
            return Refuse(text, kOutOfMemory);
        }
        AnalysisSettings settings;
        settings.exactEmpties = kAnalysisExactEmpties;
        settings.seconds = kAnalysisSeconds;
        GameAnalyst analyst(settings, &coachTools_);
        bool first = true;
        // The analyst calls this once for each value it reports, and the line goes straight into
        // the answer. The flag is captured by reference because it must outlive each call to put
        // line feeds between lines only.
        analyst.Analyse(game, nullptr, [text, &first](int movesMade, double value, bool) {
            if (!first) {
                text->Append('\n');
            }
            first = false;
            text->AppendNumber(movesMade);
            text->Append(' ');
            text->AppendHundredths(value);
        });
    } catch (const std::bad_alloc&) {
        text->Clear();
        return Refuse(text, kOutOfMemory);
    }
    return true;
}
