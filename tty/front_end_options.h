#ifndef SORVELT_TTY_FRONT_END_OPTIONS_H
#define SORVELT_TTY_FRONT_END_OPTIONS_H

#include <string>
#include <vector>

// The front end's own options, in any order among the game's arguments:
// --no-mark, and --record FILE (or --record=FILE).
struct FrontEndOptions {
    bool mark = true;
    std::string record;          // the transcript's file; empty for none
    std::vector<char*> forGame;  // the other arguments, in order
};

// False, with what is wrong in *error, when an option lacks its value.
bool ReadFrontEndOptions(int argc, char** argv, FrontEndOptions* options, std::string* error);

inline constexpr char kUsage[] = "usage: sorvelt-tty [--no-mark] [--record FILE]";

#endif
