#ifndef SORVELT_TTY_GAME_PROGRAM_H
#define SORVELT_TTY_GAME_PROGRAM_H

#include <string>

// The path of the game program in the folder of this executable, or an empty
// string when that folder cannot be found. argv0 is the fallback where the
// system cannot name the running executable.
std::string GameBesideSelf(const char* argv0);

#endif
