#pragma once

#include "kelve/unlockables/achievement/display/DefaultAchmntWindow.hpp"
#include "kelve/upgrades/display/DefaultUpgradeWindow.hpp"

namespace trx {

// The engine's two default windows, with the game's plain skin and button sounds.

class AchWindow : public DefaultAchmntWindow {
public:
    /// With the achievements of Game's manager.
    static Ref<AchWindow> forGame();

    using DefaultAchmntWindow::DefaultAchmntWindow;

protected:
    void initialize() override;
};

class UpgrWindow : public DefaultUpgradeWindow {
public:
    /// With the leveled upgrades of Game's manager, paid for in stars.
    static Ref<UpgrWindow> forGame();

    using DefaultUpgradeWindow::DefaultUpgradeWindow;

protected:
    void initialize() override;
};

}  // namespace trx
