#pragma once

#include "kelve/Game.hpp"
#include "kelve/KelvEngine.hpp"
#include "kelve/levels/ALevel.hpp"
#include "kelve/unlockables/IUnlockable.hpp"
#include "support/GameFixture.hpp"

namespace trx {

/// A requirement that the test meets by hand, and that counts its checks.
struct Condition : IUnlockable {
    bool unlocked() const override { return met; }
    double getUnlockedRatio() const override { return met ? 1 : 0; }
    bool checkUnlocked(bool) override {
        ++checks;
        return met;
    }

    bool met = false;
    int checks = 0;
};

/// The started game, playing a bare scene of the engine.
class Frameworks : public GameFixture {
protected:
    void SetUp() override {
        game.boot();
        KelvEngine::getInstance().setState(make<ALevel>());
        KelvEngine::getInstance().setPlaying(true);
        game.wait(2);
    }

    static ALevel& level() { return dynamic_cast<ALevel&>(*KelvEngine::getInstance().state()); }
};

}  // namespace trx
