/*
 * Lets the computer player choose a move, and replaces that player by another from the catalogue.
 * GenMove settles a forced pass itself, otherwise asks the player through AskPlayer, tests the
 * answer and plays it by PlayChecked, as a move from outside would be. AskPlayer lends the player
 * the session's board and history and charges the time to the clock of the colour.
 */
#include <chrono>
#include <cstdint>

#include "gtp/catalogue_lookup.h"
#include "gtp/gtp_board_text.h"
#include "gtp/gtp_refusals.h"
#include "gtp/gtp_session.h"

namespace {

int32_t CountEmpty(const IBoard& board) {
    int32_t black = 0;
    int32_t white = 0;
    board.CountDiscs(&black, &white);
    // The start has two discs of each colour, which gives 60; the clock shares out its time by
    // this count.
    return kSquareCount - black - white;
}

}  // namespace

bool GtpSession::GenMove(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    if (!ParseColour(words.word[0], &colour)) {
        return Refuse(text, kSyntaxError);
    }
    // With no legal move the pass is played at once: the player is not asked and its clock is not
    // charged.
    if (!game_.board->HasLegalMove(colour)) {
        if (!PlayChecked(colour, nullptr, text)) {
            return false;
        }
        text->Append(kPassVertex);
        return true;
    }
    // Starts off the board, so a player that sets nothing is not taken to have chosen a1.
    Position pos{-1, -1};
    bool isPass = false;
    AskPlayer(colour, &pos, &isPass);
    // The player's word is not enough: a pass is wrong here, since a legal move exists, and the
    // square must be legal for this colour. The time is spent even when the answer is refused.
    if (isPass || !game_.board->CanPlace(&pos, colour)) {
        return Refuse(text, kNoMoveFound);
    }
    // The vertex is written only after the move is played, because PlayChecked puts its refusal
    // into the same text.
    if (!PlayChecked(colour, &pos, text)) {
        return false;
    }
    AppendVertex(pos, text);
    return true;
}

void GtpSession::AskPlayer(Disc colour, Position* pos, bool* isPass) {
    MoveClock& clock = ClockOf(colour);
    // The limit, the board, the history and the colour must all be set before GetMove, and are set
    // for every move because one player serves both colours.
    player_->LimitMoveTime(clock.MoveBudget(CountEmpty(*game_.board)));
    player_->board = game_.board;
    player_->history = game_.history;
    player_->disc = colour;
    // A steady clock, so a change of the system's time during the search cannot distort what is
    // charged.
    const auto start = std::chrono::steady_clock::now();
    player_->GetMove(pos, isPass);
    clock.Spend(std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - start)
                    .count());
}

bool GtpSession::ChoosePlayer(const GtpWords& words, GtpAnswer* text) {
    int64_t id = 0;
    if (!ParseCount(words.word[0], INT32_MAX, &id)) {
        return Refuse(text, kSyntaxError);
    }
    // The entry is looked up first, so that an unknown number and a failed creation get different
    // refusals.
    const IAIInfo* entry = CatalogueEntry(registry_, id);
    if (entry == nullptr) {
        return Refuse(text, kNoSuchPlayer);
    }
    AIPlayer* chosen = registry_.CreateAIById(static_cast<int32_t>(id));
    if (chosen == nullptr) {
        return Refuse(text, kOutOfMemory);
    }
    // The old player goes only when the new one exists; a refused command keeps the player there
    // was.
    delete player_;
    player_ = chosen;
    // Append reads through its pointer, so a missing name is replaced by an empty text.
    text->Append(entry->GetName() != nullptr ? entry->GetName() : "");
    return true;
}
