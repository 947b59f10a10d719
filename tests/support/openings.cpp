/*
 * Fixed lines of play and board pictures; only Lines computes anything, joining the squares of a
 * line with newlines.
 */
#include "tests/support/openings.h"

namespace openings {

// The extern declarations in the header give these const objects external linkage; without them
// they would be local to this file.
const Moves kBlackMustPass = {"c4", "c3", "c2", "b2", "e6", "c1", "a1", "a3"};
const Moves kWhiteMustPass = {"c4", "c3", "c2", "b2", "d3", "c1", "a1", "c5", "b1", "e3", "d1"};
const Moves kFinished = {"c4", "c3", "c2", "b4", "a5", "f4", "g4", "c5", "d6"};

std::string Lines(const Moves& moves) {
    std::string lines;
    for (const std::string& move : moves) {
        // The last square gets its newline too: c4 and c3 give "c4\nc3\n", and no moves give an
        // empty string.
        lines += move + "\n";
    }
    return lines;
}

const char* const kStart =
    "........\n"
    "........\n"
    "........\n"
    "...ox...\n"
    "...xo...\n"
    "........\n"
    "........\n"
    "........\n";

const char* const kFullBoard =
    "xxxxxxxx\n"
    "oooooooo\n"
    "xxxxxxxx\n"
    "oooooooo\n"
    "xxxxxxxx\n"
    "oooooooo\n"
    "xxxxxxxx\n"
    "oooooooo\n";

const char* const kSevenFlips =
    ".ooox...\n"
    "oo......\n"
    "o.o.....\n"
    "x..x....\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

const char* const kMiddleGame =
    "..oooo..\n"
    "x.xxxo..\n"
    "xxxoxoox\n"
    "xxoxoxox\n"
    "xoxxooox\n"
    "xxoxxoo.\n"
    "..ooxo..\n"
    "...oo...\n";

}  // namespace openings
