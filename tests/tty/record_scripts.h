// The games the tests of --record type, between two people, and the
// transcript each should leave.
#ifndef SORVELT_TESTS_TTY_RECORD_SCRIPTS_H
#define SORVELT_TESTS_TTY_RECORD_SCRIPTS_H

#include <ostream>
#include <string>
#include <vector>

struct ScriptCase {
    const char* name;
    std::string input;
};

inline std::ostream& operator<<(std::ostream& out, const ScriptCase& c) {
    return out << c.name;
}

// Each types only squares the game takes, and ends with moves on the board.
std::vector<ScriptCase> Scripts();

// The moves of a game between two people from the lines typed after the
// menu's: a square is played, u takes the last move back and r plays the
// last one taken back again, as the game does.
std::string TypedTranscript(const std::string& input);

#endif
