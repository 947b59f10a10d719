#include "ai/random_ai.h"

#include <cstdlib>
#include <ctime>
#include <new>

RandomAI::RandomAI() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

AIPlayer* CreateRandomAI() {
    return new (std::nothrow) RandomAI();
}

int32_t DrawRandom() {
    const int r = std::rand();
    // Keep the high bits of a wider generator: the pick assumes draws of
    // 0..kDrawMax.
    constexpr unsigned long kSpan = static_cast<unsigned long>(RAND_MAX) + 1ul;
    constexpr unsigned long kDraws = static_cast<unsigned long>(kDrawMax) + 1ul;
    return static_cast<int32_t>(static_cast<unsigned long>(r) / (kSpan / kDraws));
}

uint32_t RandomIndex(int32_t r, uint32_t count) {
    const double scaled =
        static_cast<double>(r) * static_cast<double>(count) * (1.0 / static_cast<double>(kDrawMax));
    const uint32_t index = static_cast<uint32_t>(scaled);
    return index < count ? index : count - 1;
}

void RandomAI::GetMove(Position* position, bool* isPass) {
    if (position == nullptr || isPass == nullptr) {
        return;
    }
    uint32_t count = 0;
    Position* moves = nullptr;
    board->ListLegalMoves(disc, &count, &moves);
    if (count == 0) {
        *isPass = true;
        delete[] moves;
        return;
    }
    if (moves == nullptr) {
        // The board could not hand out its squares: decide nothing and leave
        // the caller's move as it stands.
        return;
    }
    const uint32_t index = RandomIndex(DrawRandom(), count);
    *position = moves[index];
    delete[] moves;
}
