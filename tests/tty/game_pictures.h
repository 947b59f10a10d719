// The boards of the game's own transcripts as the front end reads them, and
// boards changed from them, for the tests of what follows the pictures.
#ifndef SORVELT_TESTS_TTY_GAME_PICTURES_H
#define SORVELT_TESTS_TTY_GAME_PICTURES_H

#include <string>
#include <vector>

#include "tty/board_picture.h"

// The text of the transcript's output (tests/e2e/transcripts/NAME.txt).
std::string TranscriptOutput(const std::string& name);

// Every picture in the UTF-8 text, in order.
std::vector<Board> PicturesOf(const std::string& utf8);

// The board with the square ("h8") holding disc.
Board With(Board board, const std::string& square, Disc disc);

// 8 * row + column of a square's name.
int SquareOf(const std::string& square);

#endif
