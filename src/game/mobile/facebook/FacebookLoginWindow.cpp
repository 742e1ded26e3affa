#include "game/mobile/facebook/FacebookLoginWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/Game.hpp"
#include "kelve/utils/GridAlign.hpp"

#include <algorithm>

namespace trx {

namespace {
constexpr int minWidth = 300;
constexpr int marginTop = 32;
constexpr int marginBottom = 30;
constexpr int marginSides = 30;
constexpr int btnsOffset = 18;
constexpr int btnsSpacingX = 16;
constexpr int btnsSpacingY = 15;

/// Wraps to a second line where it must.
Ref<MTextField> captionOf(const std::string& text) {
    const auto caption = GFont::_getFontStyleMediumWhite();
    caption->_setWidth(140);
    caption->_alignC();
    caption->_setText(text);
    return caption;
}

}  // namespace

FacebookLoginWindow::FacebookLoginWindow(bool closeAfterLogin, Value params)
    : ABasicExternalWindow(std::move(params)), closeAfterLogin(closeAfterLogin) {
    setCloseOnBackKeyPress(true);
}

void FacebookLoginWindow::initialize() {
    setCloseOnBarrierClick(false);
    notification = graphics->addChild(GFont::_getFontStyleMediumWhite());
    notification->_setWidth(minWidth);
    notification->_alignC();
    notification->setPosition(marginSides, marginTop);

    actionBtn = addButton("action", "", &FacebookLoginWindow::onActionBtnClicked);
    inviteBtn = addButton("invite", Game::text("FB_INVITE_FRIENDS"), &FacebookLoginWindow::onInviteBtnClicked);
    likeKelvgamesBtn = addButton("makerPage", "Like us on kelvgames", &FacebookLoginWindow::onKelvgamesBtnClicked);
    likeTRXBtn = addButton("productPage", "Visit Trundlax", &FacebookLoginWindow::onTRXBtnClicked);
    ABasicExternalWindow::initialize();
    showOnlyButtons({actionBtn});
}

Ref<Button> FacebookLoginWindow::addButton(const char* buttonName, const std::string& caption,
                                           void (FacebookLoginWindow::*handler)()) {
    const auto button =
        ButtonFactory::create(ButtonFactory::MEDIUM, captionOf(caption), {}, ButtonFactory::Press::Stays);
    button->name = buttonName;
    button->setReleaseCallback({this, handler});
    return graphics->addChild(button);
}

void FacebookLoginWindow::setActionCaption(const std::string& caption) {
    actionBtn->setIcon(captionOf(caption));
}

void FacebookLoginWindow::updateGraphics(int /*state*/) {
    actionBtn->setY(notification->y() + notification->height() + 20);
    updateBackground(toInt32(notification->x() + notification->width() + 10),
                     toInt32(actionBtn->y() + actionBtn->height() + 10));
}

void FacebookLoginWindow::showOnlyButtons(const std::vector<Button*>& buttons, int gridWidth) {
    const int columns = std::min(static_cast<int>(buttons.size()), gridWidth);
    const int rowWidth = toInt32(actionBtn->width()) * columns + btnsSpacingX * (columns - 1);
    const int innerWidth = std::max(rowWidth, minWidth);
    const int left = marginSides + half(innerWidth - rowWidth);

    notification->_setWidth(innerWidth);
    notification->_setText(std::string(notification->_getText()));
    const int top = toInt32(notification->y() + notification->height() + btnsOffset);

    for (Button* button : {actionBtn.get(), inviteBtn.get(), likeKelvgamesBtn.get(), likeTRXBtn.get()}) {
        button->setVisible(std::ranges::find(buttons, button) != buttons.end());
        button->setPosition(left, top);  // hidden ones count in the window's size too
    }
    const Point grid = GridAlign::left2Right(buttons, gridWidth, left, top, btnsSpacingX, btnsSpacingY);
    updateBackground(innerWidth + 2 * marginSides, toInt32(top + grid.y + marginBottom));
    centerGraphics();
}

}  // namespace trx
