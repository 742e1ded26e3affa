/*
 * Offers a track for coins in a positioned window. updateBuyBtn() matches the button to what the
 * player can afford, and buyItem() unlocks the track through its level data.
 */
#include "game/window/BuyLevelWindow.hpp"

#include "game/gameData/LevelData.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/window/Purchase.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/core/Errors.hpp"

namespace trx {

BuyLevelWindow::BuyLevelWindow(const std::string& levelID, Point position)
    : BuyWindow(position), _track(LevelPresets::getLevelSettings(levelID)) {
    if (!_track) throw ArgumentError("there is no track \"" + levelID + "\"");
}

void BuyLevelWindow::updateBuyBtn() {
    setBuyBtnState(Price::coins(_track->coinPrice).affordable());
}

void BuyLevelWindow::buyItem() {
    const Purchase purchase{
        .price = Price::coins(_track->coinPrice),
        .owned = !_track->locked(),
        .deliver = [this] { LevelData::getCachedLevelData(_track->ID).setLocked(false); },
        .receipt = {TrackerEvents::LEVEL_BOUGHT, _track->ID, std::to_string(_track->coinPrice)},
    };
    if (!purchase.attempt(*this, "BuyLevelWindow")) return;
    // Disabled before the close request, so that the button cannot start a second purchase while
    // the window is going away.
    buyBtn->setEnabled(false);
    requestClose();
}

}  // namespace trx
