#ifndef SORVELT_RECORDS_RECORD_PLAY_H
#define SORVELT_RECORDS_RECORD_PLAY_H

#include <string>
#include <vector>

#include "records/game_record.h"

// What the readers share: a record's plies played by the rules as they are
// read, and the sentence for one that cannot be played.

bool HasMove(const PositionLine& position);
// Neither side has a move.
bool GameOver(const PositionLine& position);
// The position after the ply; the square must be legal, or kPass.
PositionLine AfterPly(const PositionLine& position, int square);

enum class PlyFault {
    kNone,
    kAfterEnd,    // neither side had a move any more
    kIllegal,     // the square is not a move of the side to move
    kPassDenied,  // a pass while the side to move has a move
    kMustPass,    // a square for the side that has no move
};

// Plays `move` at *position and appends it to *moves. With `insertPass` a
// square for a side that has no move is played by the other side after a
// pass appended for the first; without it that is kMustPass. On a fault
// *position may already stand after such a pass: the one that the move was
// judged for.
PlyFault AppendPly(const RecordMove& move, bool insertPass, PositionLine* position,
                   std::vector<RecordMove>* moves);

// "move 4 (c4) is not legal for black"; `number` counts the moves as the
// record writes them, `position` is the one AppendPly left.
std::string DescribePlyFault(PlyFault fault, int number, int square, const PositionLine& position);

const char* SideName(bool black);

#endif
