#ifndef SORVELT_TESTS_SUPPORT_SNAPSHOT_H
#define SORVELT_TESTS_SUPPORT_SNAPSHOT_H

#include <string>

#include "game/i_sorvelt_system.h"

// The state, the board and the history (records, and how many are live) of a
// system as one text, to compare before and after an operation. What it
// allocates, the failing allocator neither counts nor refuses.
std::string StateSnapshot(ISorveltSystem* system);

#endif
