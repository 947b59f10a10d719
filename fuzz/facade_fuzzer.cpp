// Drives the facade with a fuzzed sequence of operations in any state, with
// any seat kinds and any squares, checking after every step that a refusal
// changed nothing and that the board equals the start plus the live records.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_checks.h"

namespace {

class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

PlayerConfig Config(Bytes* in) {
    const uint8_t kind = in->Next();
    PlayerConfig config;
    config.kind = static_cast<PlayerKind>(kind % 4);  // 0 and 3 are refused
    config.aiId = static_cast<int8_t>(in->Next()) % 4;
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<SeededSystem> system(NewCheckedSystem(1));
    Bytes in(data, size);
    while (!in.Empty()) {
        switch (in.Next() % 8) {
            case 0: {
                const PlayerConfig black = Config(&in);
                const PlayerConfig white = Config(&in);
                system->SetSeed(in.Next());
                system->SetupPlayers(&black, &white);
                break;
            }
            case 1:
                system->StartGame();
                break;
            case 2:
                system->StopGame();
                break;
            case 3: {
                // Mostly squares on the board, some just off it, a few far off.
                const int8_t x = static_cast<int8_t>(in.Next());
                const int8_t y = static_cast<int8_t>(in.Next());
                const Position pos{x % 10 - 1, y % 10 - 1};
                system->PlayMove(&pos);
                break;
            }
            case 4:
                system->PlayMove(nullptr);
                break;
            case 5:
                system->Undo();
                break;
            case 6:
                system->Redo();
                break;
            default: {
                PlayerConfig black;
                PlayerConfig white;
                system->GetPlayerConfig(&black, &white);
                const GameState state = system->GetState();
                if (state < WAIT_PLAYERS || state > GAME_OVER) {
                    std::abort();
                }
                break;
            }
        }
    }
    return 0;
}
