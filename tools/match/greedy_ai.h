#ifndef SORVELT_TOOLS_MATCH_GREEDY_AI_H
#define SORVELT_TOOLS_MATCH_GREEDY_AI_H

#include "players/player.h"

// A newcomer's way of playing: one ply, the square that turns the most
// discs (the first such square from a1 on). Writes nothing when the board
// cannot be read.
class GreedyAI : public AIPlayer {
  public:
    ~GreedyAI() override = default;
    void GetMove(Position* position, bool* isPass) override;
};

#endif
