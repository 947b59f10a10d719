#ifndef SORVELT_AI_RANDOM_AI_H
#define SORVELT_AI_RANDOM_AI_H

#include <cstdint>

#include "players/player.h"

// Plays one of its colour's legal squares, picked at random; passes when there
// is none. Every construction seeds the process-wide generator with the time.
class RandomAI : public AIPlayer {
  public:
    RandomAI();
    ~RandomAI() override = default;
    void GetMove(Position* position, bool* isPass) override;
};

// The creation function of the catalogue row "Random"; null when out of memory.
AIPlayer* CreateRandomAI();

// The largest draw: the pick works on draws of 0..kDrawMax, whatever the
// generator's own range.
constexpr int32_t kDrawMax = 32767;

// The index of the square that draw r (0..kDrawMax) picks among count squares.
uint32_t RandomIndex(int32_t r, uint32_t count);

// One draw from the process-wide generator, reduced to 0..kDrawMax.
int32_t DrawRandom();

#endif
