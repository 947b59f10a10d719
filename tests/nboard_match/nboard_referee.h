#ifndef SORVELT_TESTS_NBOARD_MATCH_NBOARD_REFEREE_H
#define SORVELT_TESTS_NBOARD_MATCH_NBOARD_REFEREE_H

#include <cstdint>
#include <string>

#include "tests/gtp/gtp_channel.h"
#include "tests/support/line_process.h"

struct NboardGame {
    int openingPlies = 0;  // random legal moves, chosen by the referee, first
    uint32_t seed = 0;     // of those moves
    bool nboardBlack = true;
    int depth = 4;  // the NBoard engine's `set depth`
    // The longest any engine may take over one command's answer.
    int guardSeconds = 60;
    // The NBoard engine's time for the whole game (GGF's TI), 0 for none:
    // its moves go back to it with the seconds each took, and a game in
    // which they add up to more is lost on time, a fault.
    int clockSeconds = 0;
};

struct NboardResult {
    std::string fault;  // empty when every line and every move was right
    int black = 0;      // discs at the end
    int white = 0;
    // Index 0 the NBoard engine, 1 the GTP engine: the moves asked of it
    // (passes too), their seconds in all and the longest.
    int moves[2] = {0, 0};
    int passes[2] = {0, 0};
    double seconds[2] = {0, 0};
    double longest[2] = {0, 0};
    int hintLines = 0;     // `search` lines checked
    double clockUsed = 0;  // the NBoard engine's seconds in this game
};

// One game between an engine of the NBoard protocol (version 2) and one of
// GTP, each on its own board and the referee's bitboard rules the judge:
// the NBoard engine gets the opening in `set game` and every later move by
// `move` (its own too, as a GUI plays it), and finds its own on `go`; the GTP engine hears
// every move by `play` (but passes, which it makes itself, as GRhino does)
// and finds its own on `genmove`. Every line of the NBoard engine must be
// one of the protocol's, every answer of the other well formed, every move
// and pass legal, and each in time. The game ends when neither side can
// move; both engines stay running.
NboardResult PlayNboardGame(LineProcess* nboard, GtpChannel* gtp, const NboardGame& game);

#endif
