#ifndef SORVELT_TTY_PICTURE_MOVE_H
#define SORVELT_TTY_PICTURE_MOVE_H

#include "tty/board_picture.h"

// The square of the move that turns `before` into `after`: one disc on an
// empty square, and exactly the discs it outflanks turned to its colour.
// -1 when no move does. Either side may have moved: a pass draws no picture
// of its own that differs.
int MoveBetween(const Board& before, const Board& after);

#endif
