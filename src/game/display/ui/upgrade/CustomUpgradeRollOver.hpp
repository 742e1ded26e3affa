#pragma once

#include "kelve/assets/AAssets.hpp"
#include "kelve/upgrades/display/DefaultSingleUpgrRollOver.hpp"
#include "platform/display/NineSliceImage.hpp"

namespace trx {

/// The engine's upgrade roll-over on the game's plain skin.
class CustomUpgradeRollOver : public DefaultSingleUpgrRollOver {
public:
    /// Tinted, to stand out from a window of the same skin.
    static Ref<NineSliceImage> makeBackground() {
        const Ref<NineSliceImage> background = AAssets::getScale9Image("basic");
        background->setColor(0xFFF0B4);
        return background;
    }

protected:
    void initialize() override { setBackground(makeBackground()); }
};

}  // namespace trx
