#pragma once

#include "kelve/assets/AAssets.hpp"
#include "kelve/upgrades/display/DefaultSingleUpgrRollOver.hpp"

namespace trx {

/// The engine's upgrade roll-over on the game's plain skin.
class CustomUpgradeRollOver : public DefaultSingleUpgrRollOver {
protected:
    void initialize() override { setBackground(AAssets::getScale9Image("basic")); }
};

}  // namespace trx
