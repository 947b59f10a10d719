#ifndef SORVELT_GTP_GTP_BOARD_TEXT_H
#define SORVELT_GTP_GTP_BOARD_TEXT_H

#include "engine/board.h"
#include "engine/types.h"
#include "gtp/gtp_answer.h"

// A square as the protocol writes it: its column's capital and its row.
void AppendVertex(const Position& pos, GtpAnswer* text);

// The picture of showboard: the columns' letters, a line for each row, then
// the discs of each side and the side to move, or "game over" when neither
// side has a move. X is black and O white, as the setup line writes them.
void AppendBoardPicture(const IBoard& board, Disc toMove, GtpAnswer* text);

// The score of final_score: discs on the board, as "0", "B+n" or "W+n";
// empty squares count for nobody, as in the game.
void AppendScore(const IBoard& board, GtpAnswer* text);

#endif
