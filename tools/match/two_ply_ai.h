#ifndef SORVELT_TOOLS_MATCH_TWO_PLY_AI_H
#define SORVELT_TOOLS_MATCH_TWO_PLY_AI_H

#include "ai/search/transposition_table.h"
#include "players/player.h"

// A sparring partner of about a club player's strength: it looks two plies
// ahead with square values and mobility, and plays the last 14 empty squares
// perfectly. Writes nothing when the board cannot be read.
class TwoPlyAI : public AIPlayer {
  public:
    ~TwoPlyAI() override = default;
    void GetMove(Position* position, bool* isPass) override;

  private:
    TranspositionTable table_;
};

#endif
