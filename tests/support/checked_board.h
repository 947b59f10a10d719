#ifndef SORVELT_TESTS_SUPPORT_CHECKED_BOARD_H
#define SORVELT_TESTS_SUPPORT_CHECKED_BOARD_H

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/move_record.h"
#include "engine/types.h"
#include "tests/support/checked_system.h"

// The checked system's own board: the live records played by the search
// player's bitboard rules, and the bridges to the engine's cells.
namespace checked_board {

using Discs = CheckedSystem::Discs;
using Ply = CheckedSystem::Ply;
using Cells = std::array<int32_t, kSquareCount>;

bool SamePly(const CheckedSystem::Ply& a, const CheckedSystem::Ply& b);

Cells CellsOf(const Board& board);
int32_t CellAt(const Discs& discs, int32_t square);
Cells CellsOf(const Discs& discs);
Discs DiscsOf(const Board& board);

// As BoardText writes boards, with '?' for a cell that holds no disc value.
std::string CellsText(const Cells& cells);

// A record as the history's GetMove tells it: no square for a pass.
Ply PlyOf(const MoveRecord& record);

// Plays the record on the board; false when it is not a legal move, or is a
// pass of a colour that can move.
bool Play(Discs* discs, const CheckedSystem::Ply& ply);

}  // namespace checked_board

#endif
