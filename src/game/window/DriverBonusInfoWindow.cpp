/*
 * Shows a bonus's title above a row with its icon and description, and fits the panel's height to
 * them. The layout runs from top to bottom: the title's height sets where the row starts, and the
 * taller item of the row sets where the panel ends.
 */
#include "game/window/DriverBonusInfoWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "kelve/utils/Align.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

DriverBonusInfoWindow::DriverBonusInfoWindow(std::string bonusID) : _bonusID(std::move(bonusID)) {
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
}

void DriverBonusInfoWindow::initialize() {
    const auto title = graphics->addChild(GFont::_getFontStyleHugeGold());
    title->_setWidth(WINDOW_WIDTH - 2 * WINDOW_MARGIN);
    title->_alignC();
    title->_setText(DriverBonuses::getBonusTitle(_bonusID));
    title->setPosition(WINDOW_MARGIN, WINDOW_MARGIN);

    const auto icon = graphics->addChild(imageOf(DriverBonuses::getBonusTextureName(_bonusID)));
    icon->setX(WINDOW_MARGIN);

    const auto description = graphics->addChild(GFont::_getFontStyleMediumWhite());
    // Three margins are taken off: left of the icon, between icon and text, and right of the text.
    // An icon 60 wide leaves 350 - 60 - 60 = 230, from 100 to 330.
    description->_setWidth(WINDOW_WIDTH - 3 * WINDOW_MARGIN - icon->width());
    description->_alignC();
    description->_setText(DriverBonuses::getBonusDescription(_bonusID));
    description->setX(2 * WINDOW_MARGIN + icon->width());

    // The taller of the two starts the row, and the other is centred on it.
    const int rowTop = toInt32(title->y()) + title->_height() + SPACING_Y;
    const int rowHeight = toInt32(std::max(icon->height(), description->height()));
    // With a row top of 80, an icon 60 high and a text 90 high, both are centred on 125. Dividing
    // by 2.0 keeps the half of an odd height.
    Align::horizontally(rowTop + rowHeight / 2.0, {icon, description}, false);

    updateBackground(WINDOW_WIDTH, rowTop + rowHeight + SPACING_Y);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

}  // namespace trx
