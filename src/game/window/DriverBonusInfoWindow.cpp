#include "game/window/DriverBonusInfoWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/gameSetup/drivers/DriverBonuses.hpp"
#include "kelve/utils/Align.hpp"
#include "platform/core/Numbers.hpp"

#include <algorithm>

namespace trx {

namespace {

/// On either side of the title, for the close button.
constexpr int titleMargin = 36;
constexpr int titleHeight = 44;

}  // namespace

DriverBonusInfoWindow::DriverBonusInfoWindow(std::string bonusID) : _bonusID(std::move(bonusID)) {
    setCloseOnBackKeyPress(true);
    animationIn = ExternalWindowAnimations::IN_SLIDE_AND_FADE;
}

void DriverBonusInfoWindow::initialize() {
    const auto title = graphics->addChild(GFont::_getFontStyleHugeGold());
    title->_setText(DriverBonuses::getBonusTitle(_bonusID));
    shrinkToWidth(*title, WINDOW_WIDTH - 2 * titleMargin);
    centerAt(*title,
             Point{static_cast<double>(half(WINDOW_WIDTH)), static_cast<double>(WINDOW_MARGIN + half(titleHeight))});

    const auto icon = graphics->addChild(imageOf(DriverBonuses::getBonusTextureName(_bonusID)));
    icon->setX(WINDOW_MARGIN + 10);

    const auto description = graphics->addChild(GFont::_getFontStyleMediumWhite());
    description->_setWidth(WINDOW_WIDTH - 3 * WINDOW_MARGIN - icon->width());
    description->_alignC();
    description->_setText(DriverBonuses::getBonusDescription(_bonusID));
    description->setX(2 * WINDOW_MARGIN + icon->width());

    const int rowTop = WINDOW_MARGIN + titleHeight + half(SPACING_Y);
    const int rowHeight = toInt32(std::max(icon->height(), description->height()));
    Align::horizontally(rowTop + half(rowHeight), {icon, description});

    updateBackground(WINDOW_WIDTH, rowTop + rowHeight + SPACING_Y + 4);
    ABasicExternalWindow::initialize();
    centerGraphics();
}

}  // namespace trx
