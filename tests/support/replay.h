#ifndef SORVELT_TESTS_SUPPORT_REPLAY_H
#define SORVELT_TESTS_SUPPORT_REPLAY_H

#include <string>

#include "engine/board.h"
#include "engine/move_history.h"

// The starting position with the history's live records played on it, as
// BoardText, or a text that says why the records cannot be replayed.
std::string ReplayLive(const IMoveHistory* history);

// The number of live records.
int LiveCount(const IMoveHistory* history);

#endif
