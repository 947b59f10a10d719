#ifndef SORVELT_ENGINE_BOARD_H
#define SORVELT_ENGINE_BOARD_H

#include <cstdint>

#include "engine/types.h"

class MoveRecord;

// The rules questions that everybody but the game data may ask of the board.
class IBoard {
  public:
    virtual bool CountDiscs(int32_t* black, int32_t* white) const = 0;
    virtual bool GetCell(const Position* pos, Disc* cell) const = 0;
    // Hands out a new array (also for a count of 0) when moves is not null.
    virtual bool ListLegalMoves(Disc disc, uint32_t* count, Position** moves) const = 0;
    virtual bool HasLegalMove(Disc disc) const = 0;
    virtual bool CanPlace(const Position* pos, Disc disc) const = 0;
    virtual ~IBoard() = default;
};

class Board final : public IBoard {
  public:
    Board();

    bool CountDiscs(int32_t* black, int32_t* white) const override;
    bool GetCell(const Position* pos, Disc* cell) const override;
    bool ListLegalMoves(Disc disc, uint32_t* count, Position** moves) const override;
    bool HasLegalMove(Disc disc) const override;
    bool CanPlace(const Position* pos, Disc disc) const override;

    bool Reset();
    // Places the disc and turns every bracketed line; null when refused or
    // out of memory, and then the board is unchanged.
    MoveRecord* ApplyMove(const Position* pos, Disc disc);
    bool RevertMove(const MoveRecord* record);

    // Cells are column-major: {x, y} is cells[x * kBoardSize + y].
    static int32_t Index(int32_t x, int32_t y) { return x * kBoardSize + y; }

    int32_t cells[kSquareCount];
};

#endif
