#ifndef SORVELT_TOOLS_MATCH_MATCH_PLAYERS_H
#define SORVELT_TOOLS_MATCH_MATCH_PLAYERS_H

#include "players/player.h"

// The computer player of a name of match's usage, its searches on `threads`
// threads (0: one a core); null for a name that is none. The caller owns it.
AIPlayer* CreateMatchPlayer(const char* name, int threads);

// Why a name that looks like a player's is not one: its valid range, as
// " (D is 1 to 60)"; "" when it looks like none.
const char* PlayerRange(const char* name);

// Whether a player may choose differently in two games from one position:
// the random player, and the search player drawing among near-equal moves.
bool PlayerVaries(const AIPlayer* player);

#endif
