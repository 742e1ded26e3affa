/*
 * Turns a driver's cached bonus list into a grid of buttons, rebuilt from nothing at each
 * updateDriver(). The buy button is replaced along with the rest, so its visibility is kept in a
 * flag that makeBuyButton() applies to the new one.
 */
#include "game/display/ui/driver/DriverBonusesDisplay.hpp"

#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "kelve/utils/GridAlign.hpp"

namespace trx {

void DriverBonusesDisplay::updateDriver(std::string_view driverID, int gridWidth) {
    _driverID = driverID;
    disposeChildren();
    for (const std::string& bonusID : DriverData::getCachedDriverData(_driverID).getAllBonuses()) {
        const int slot = numChildren();
        addChild(bonusID.empty() ? makeBuyButton(slot) : makeIconButton(bonusID))->params.set("index", slot);
        // Ids after the first empty one get no button: for "a", "", "b" the grid holds the icon of
        // "a" at index 0 and the plus at index 1.
        if (bonusID.empty()) break;
    }
    GridAlign::left2Right(children(), gridWidth, 0, 0, spacingX, spacingY);
}

Ref<Button> DriverBonusesDisplay::makeIconButton(const std::string& bonusID) {
    auto button = ButtonFactory::withIcon("", DriverBonuses::getBonusTextureName(bonusID), SHOW_BONUS);
    button->params.set("bonusID", bonusID);
    return button;
}

Ref<Button> DriverBonusesDisplay::makeBuyButton(int slot) {
    auto button = ButtonFactory::withIcon(ButtonFactory::SMALLEST, "btn_ico_plus", {}, ButtonFactory::Press::Stays);
    button->buttonID = "buyBonus";
    // The slot is captured by value, while the driver's id is read from the member at the press.
    button->setReleaseCallback({this, [this, slot] { onBonusBuyClicked_Sig.dispatch(slot, _driverID); }});
    button->setVisible(_showBuyButton);
    _buyButton = button;
    return button;
}

void DriverBonusesDisplay::showButtonsForUnusedSlots(bool show) {
    _showBuyButton = show;
    if (_buyButton) _buyButton->setVisible(show);
}

}  // namespace trx
