#ifndef SORVELT_TESTS_E2E_SCREENS_H
#define SORVELT_TESTS_E2E_SCREENS_H

#include <string>
#include <vector>

#include "engine/types.h"

// One board picture of the dialogue (UTF-8) and the lines that follow it.
struct Screen {
    std::string cells;    // in the text of board_text.h
    std::string marks;    // the same shape, 'x' where the picture shows ＋
    std::string heading;  // whose turn, or the end of the game
    std::string counts;   // the disc counts, as one line or the first of two
    std::string after;    // the line after the counts, "" at the end
};

// Every board picture in the text, in order. A picture that is not eight
// rows of eight glyphs is a fault, reported through `fault`.
std::vector<Screen> Screens(const std::string& utf8, std::string* fault);

// The colour to move on a turn screen; EMPTY on the end-of-game screens.
Disc ColourOf(const Screen& screen);
bool IsGameOver(const Screen& screen);

// Replays the pictures as one game: the first is the start with black to
// move; each picture marks the legal squares of the colour it names and
// counts the discs it shows; and each follows from the one before by one
// legal move or a forced pass, by an undo or a redo along the moves played,
// or not at all (a refused command, the end-of-game screens). Returns the
// first fault, or "" when every picture is explained.
std::string CheckPlay(const std::vector<Screen>& screens);

#endif
