/*
 * Offers a driver the bonuses still open to him, as a grid of buttons, and hands a chosen one to a
 * confirmation window. Choices and completed purchases both arrive as game events in
 * doGameAction(). A purchase only sets a flag there; the window closes itself later, when the
 * confirmation does.
 */
#include "game/window/DriverBonusPurchaseWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/driver/BuyDriverBonusButton.hpp"
#include "game/gameData/DriverData.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "game/window/BuyBonusWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {

constexpr int mostCopies = 2;
constexpr int columns = 2;
constexpr int sideMargin = 30;
constexpr int bottomMargin = 20;
constexpr int gridTop = 80;
constexpr int spacingX = 20;
constexpr int spacingY = 5;
/// On either side of the title, for the close button.
constexpr int titleTop = 20;

}  // namespace

std::vector<std::string> DriverBonusPurchaseWindow::getBonusesForPurchase(
    const std::vector<std::string>& currentBonuses) {
    std::vector<std::string> offers = DriverBonuses::getBonusIDsForPurchase();
    // Holding {a, a, b} takes a off the list and leaves b, of which one more can be bought.
    std::erase_if(offers, [&](const std::string& id) { return std::ranges::count(currentBonuses, id) >= mostCopies; });
    return offers;
}

DriverBonusPurchaseWindow::DriverBonusPurchaseWindow(int index, std::string driverID, Value params)
    : ABasicExternalWindow(std::move(params)), _index(index), _driverID(std::move(driverID)) {
    setCloseOnBackKeyPress(true);
}

void DriverBonusPurchaseWindow::initialize() {
    std::vector<Ref<Button>> buttons;
    for (const std::string& id : getBonusesForPurchase(DriverData::getCachedDriverData(_driverID).getAllBonuses()))
        buttons.push_back(
            graphics->addChild(make<BuyDriverBonusButton>(id, DriverBonuses::getBonusPrice(id, _driverID))));
    // The grid is laid out first because its extent gives the panel's size, and the title is
    // centred over that width. An extent of 240 by 200 makes a panel of 300 by 300.
    const Point grid = GridAlign::left2Right(buttons, columns, sideMargin, gridTop, spacingX, spacingY);
    const int width = toInt32(grid.x) + 2 * sideMargin;

    const auto title = graphics->addChild(GFont::_getFontStyleHugeGold());
    title->_setWidth(width);
    title->_alignC();
    title->_setText(Game::text("SCT_UPGR"));
    title->setPosition(0, titleTop);

    updateBackground(width, gridTop + toInt32(grid.y) + bottomMargin);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

// A choice is recognised by its event name, which is the bonus ID itself. Events handled here
// return true, even when a choice is ignored because a confirmation is open; the rest go to the
// base class.
bool DriverBonusPurchaseWindow::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == BuyBonusWindow::BONUS_BOUGHT_EVENT) {
        _bonusBought = true;
    } else if (std::ranges::count(DriverBonuses::getBonusIDsForPurchase(), gameEvent) > 0) {
        // Two fingers can choose two offers at once. A second confirmation would queue up at the first one's price.
        if (!openedExtWindow() && !closing())
            openExternalWindow(make<BuyBonusWindow>(std::string(gameEvent), _driverID));
    } else {
        return ABasicExternalWindow::doGameAction(gameEvent, params);
    }
    return true;
}

void DriverBonusPurchaseWindow::onExternalWindowWillClose() {
    // Both conditions matter: a cancelled confirmation leaves the flag unset and the list open,
    // and another kind of window closing does not close this one. The test runs before the base
    // class handles the close, while the confirmation is still the opened window.
    if (_bonusBought && dynamic_cast<BuyBonusWindow*>(openedExtWindow())) requestClose();
    ABasicExternalWindow::onExternalWindowWillClose();
}

}  // namespace trx
