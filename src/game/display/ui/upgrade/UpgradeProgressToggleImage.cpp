/*
 * Draws a pip as a fixed socket with a light on top. The light's visibility is the only record of
 * the state, so what state() tells and what is drawn cannot differ. A tier changes just the
 * light's texture and may be set while it is out.
 */
#include "game/display/ui/upgrade/UpgradeProgressToggleImage.hpp"

#include "game/display/ui/Fitting.hpp"
#include "kelve/assets/AAssets.hpp"

namespace trx {

void UpgradeProgressToggleImage::construct() {
    Sprite::construct();
    const auto socket = addChild(imageOf("progress_upgrade_bg"));
    _light = addChild(imageOf("progress_upgrade"));
    // Taking off the light's own centre makes the two centres meet, whatever the sizes of the
    // textures.
    _light->setPosition(socket->bounds().center() - _light->bounds().center());
}

bool UpgradeProgressToggleImage::state() const {
    return _light->visible();
}

void UpgradeProgressToggleImage::setState(bool lit) {
    _light->setVisible(lit);
}

void UpgradeProgressToggleImage::_setType(UpgradeTier tier) {
    constexpr std::array lights{"progress_upgrade_bronze", "progress_upgrade_silver", "progress_upgrade_gold"};
    _light->setTexture(AAssets::getTexture(lights.at(static_cast<std::size_t>(tier))));
}

}  // namespace trx
