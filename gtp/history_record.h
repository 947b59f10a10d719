#ifndef SORVELT_GTP_HISTORY_RECORD_H
#define SORVELT_GTP_HISTORY_RECORD_H

#include "engine/types.h"
#include "game/game_data.h"
#include "records/game_record.h"

// The game of the board and history as the coach reads a record: the
// position it started from (the side of the first move to move, or
// `toMove` before any) and every ply since. A controller may leave a
// forced pass out: it is put in. The passes after the end (neither side had
// a move) are left out. False when a side moved out of turn while the
// other had a move: no record holds that.
bool RecordOfGame(const GameData& game, Disc toMove, GameRecord* record);

#endif
