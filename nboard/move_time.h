#ifndef SORVELT_NBOARD_MOVE_TIME_H
#define SORVELT_NBOARD_MOVE_TIME_H

#include "records/game_record.h"

// The main time of each side in a GGF clock (the TI field): "15:00",
// "1:00:00" or a number of seconds, what follows a '/' (the increment and
// the extension) left aside. 0 for none, or for one that does not read.
double MainSeconds(const std::string& clock);

// The seconds for the next move of the side to move: what its main time
// leaves after the times its moves of the record took, spread over the
// moves it still has to make, with a margin. 0 when the game has no clock:
// the depth alone limits the search then.
double MoveSeconds(const GameRecord& game);

#endif
