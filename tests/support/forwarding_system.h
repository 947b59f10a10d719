/*
 * A decorator over ISorveltSystem: each operation passes straight through real_ with its arguments
 * and result untouched, so a derived class that overrides one operation leaves the others working
 * on the same wrapped system.
 */
#ifndef SORVELT_TESTS_SUPPORT_FORWARDING_SYSTEM_H
#define SORVELT_TESTS_SUPPORT_FORWARDING_SYSTEM_H

#include "game/i_sorvelt_system.h"

// Hands every operation to the system it owns: a test's system overrides only
// the operations it changes or watches.
class ForwardingSystem : public ISorveltSystem {
  public:
    // Takes ownership: `real` must come from new and must not be deleted elsewhere.
    explicit ForwardingSystem(ISorveltSystem* real) : real_(real) {}
    ~ForwardingSystem() override { delete real_; }

    IAIInfo* GetAIInfoList() override { return real_->GetAIInfoList(); }
    bool SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) override {
        return real_->SetupPlayers(black, white);
    }
    void GetPlayerConfig(PlayerConfig* black, PlayerConfig* white) const override {
        real_->GetPlayerConfig(black, white);
    }
    GameState GetState() const override { return real_->GetState(); }
    bool StartGame() override { return real_->StartGame(); }
    bool StopGame() override { return real_->StopGame(); }
    bool Undo() override { return real_->Undo(); }
    bool Redo() override { return real_->Redo(); }
    bool PlayMove(const Position* position) override { return real_->PlayMove(position); }
    IBoard* GetBoard() override { return real_->GetBoard(); }
    IMoveHistory* GetHistory() override { return real_->GetHistory(); }

    // A copy would delete the same system a second time.
    ForwardingSystem(const ForwardingSystem&) = delete;
    ForwardingSystem& operator=(const ForwardingSystem&) = delete;

  protected:
    // Protected, so that an override can still call the real operation.
    ISorveltSystem* const real_;
};

#endif
