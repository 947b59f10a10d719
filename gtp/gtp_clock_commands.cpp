/*
 * Handles the two commands that set the clocks, and picks the clock of a colour. Each command
 * reads all its words before it touches a clock, so a refused one leaves both as they were.
 */
#include <cstdint>

#include "gtp/gtp_refusals.h"
#include "gtp/gtp_session.h"

bool GtpSession::TimeSettings(const GtpWords& words, GtpAnswer* text) {
    int64_t mainMicros = 0;
    int64_t byoYomiMicros = 0;
    int64_t moves = 0;
    if (!ParseSeconds(words.word[0], &mainMicros) || !ParseSeconds(words.word[1], &byoYomiMicros) ||
        !ParseCount(words.word[2], kMaxSeconds, &moves)) {
        return Refuse(text, kSyntaxError);
    }
    // Both sides get the same settings; only TimeLeft sets one side's clock apart from the
    // other's.
    for (MoveClock& clock : clocks_) {
        clock.Set(mainMicros, byoYomiMicros, static_cast<int32_t>(moves));
    }
    return true;
}

bool GtpSession::TimeLeft(const GtpWords& words, GtpAnswer* text) {
    Disc colour = EMPTY;
    int64_t leftMicros = 0;
    int64_t moves = 0;
    if (!ParseColour(words.word[0], &colour) || !ParseSeconds(words.word[1], &leftMicros) ||
        !ParseCount(words.word[2], kMaxSeconds, &moves)) {
        return Refuse(text, kSyntaxError);
    }
    ClockOf(colour).SetLeft(leftMicros, static_cast<int32_t>(moves));
    return true;
}

// Slot 0 is black and slot 1 takes every other value, EMPTY too, so callers pass a colour that has
// already been read.
MoveClock& GtpSession::ClockOf(Disc colour) {
    return clocks_[colour == BLACK ? 0 : 1];
}
