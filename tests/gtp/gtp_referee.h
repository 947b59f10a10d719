#ifndef SORVELT_TESTS_GTP_GTP_REFEREE_H
#define SORVELT_TESTS_GTP_GTP_REFEREE_H

#include <cstdint>
#include <string>

#include "tests/gtp/gtp_channel.h"

// One seat of a refereed game.
struct RefereeSeat {
    GtpChannel* engine = nullptr;
    // The seat is this project's program: its board picture must match the
    // referee's after every move, it must answer pass for a side that cannot
    // move, score exactly as the referee, and keep to its clock.
    bool isSorvelt = false;
};

struct RefereeGame {
    int openingPlies = 0;  // random legal moves, chosen by the referee, first
    uint32_t seed = 0;     // of those moves
    int clockSeconds = 0;  // each side's whole time for the game; 0 for none
    int player = 0;        // the catalogue number for sorvelt-gtp; 0 its own
};

struct RefereeResult {
    std::string fault;  // empty when every answer and every move was right
    int32_t black = 0;  // discs at the end
    int32_t white = 0;
    int moves[2] = {0, 0};  // generated moves (passes too) of black and white
    double seconds[2] = {0, 0};
    double longest[2] = {0, 0};
};

// Plays one game between two engines through the protocol, with the engine's
// own board as the judge: every answer must be well formed, every move and
// pass legal, and both engines must agree with the referee on the final
// score (another engine may count the empty squares for the winner). Both seats may be the same
// engine.
RefereeResult RefereeOneGame(const RefereeSeat& black, const RefereeSeat& white,
                             const RefereeGame& game);

// The text of a well-formed answer ("= text" or "=" then the empty line);
// false, with what is wrong, otherwise. `success` tells = from ?.
bool ParseAnswer(const std::string& answer, bool* success, std::string* text, std::string* fault);

#endif
