#ifndef SORVELT_TESTS_SUPPORT_CHECKED_SYSTEM_H
#define SORVELT_TESTS_SUPPORT_CHECKED_SYSTEM_H

#include <functional>
#include <string>

#include "game/i_sorvelt_system.h"

// Wraps a system and checks the game's invariants around every operation: a
// refused operation changes nothing, and the board always equals the starting
// position with the history's live records played on it. Each violation is
// passed to `report`. The checks allocate nothing the failing allocator sees.
class CheckedSystem : public ISorveltSystem {
  public:
    CheckedSystem(ISorveltSystem* real, std::function<void(const std::string&)> report);
    ~CheckedSystem() override;

    IAIInfo* GetAIInfoList() override { return real_->GetAIInfoList(); }
    bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) override;
    void GetPlayerConfig(PlayerConfig* black, PlayerConfig* white) const override {
        real_->GetPlayerConfig(black, white);
    }
    GameState GetState() const override { return real_->GetState(); }
    bool StartGame() override;
    bool StopGame() override;
    bool Undo() override;
    bool Redo() override;
    bool PlayMove(const Position* position) override;
    IBoard* GetBoard() override { return real_->GetBoard(); }
    IMoveHistory* GetHistory() override { return real_->GetHistory(); }

    // Checks the board against the history now.
    void CheckBoard(const char* after);

  private:
    bool Checked(const char* what, bool (ISorveltSystem::*op)());
    bool Watch(const char* what, const std::function<bool()>& op);

    ISorveltSystem* real_;
    std::function<void(const std::string&)> report_;
};

#endif
