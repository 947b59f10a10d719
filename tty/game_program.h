#ifndef SORVELT_TTY_GAME_PROGRAM_H
#define SORVELT_TTY_GAME_PROGRAM_H

#include <string>

// The path of the game program for this executable: DIR/../lib/games/sorvelt/
// sorvelt, where an install puts it, else DIR/sorvelt, as in the build, DIR
// being this executable's folder. A candidate that is this executable itself
// (by another name, a link) is passed over, so that the front end never
// starts itself. When neither is there, the last candidate that is not this
// executable, to be named in the complaint. Empty when the folder cannot be
// found (or both candidates are this executable); argv0 is the fallback
// where the system cannot name the running executable.
std::string FindGame(const char* argv0);

#endif
