/*
 * Builds a message and four buttons once, then rearranges them whenever a subclass asks for
 * another selection. Button presses go to virtual handlers that do nothing here, so a subclass
 * supplies the behaviour. Layout runs from the message downwards: its height sets the top of the
 * grid, and the grid's height sets the background. All buttons have to exist before the first
 * layout, which goes through the whole list.
 */
#include "game/mobile/facebook/FacebookLoginWindow.hpp"

#include "game/display/advancedFont/GFont.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/Game.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace trx {

namespace {
/// As wide as the plate; wraps to a second line where it must.
Ref<MTextField> captionOf(const std::string& text) {
    const auto caption = GFont::_getFontStyleMediumWhite();
    // Without the plate's texture the caption keeps the width its style gave it.
    if (const Texture* plate = AAssets::getTexture(ButtonFactory::MEDIUM)) caption->_setWidth(plate->width());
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
    // The message stays empty here; a subclass fills it in.
    notification = graphics->addChild(GFont::_getFontStyleMediumWhite());
    notification->_setWidth(minWidth);
    notification->_alignC();
    notification->setPosition(marginSides, marginTop);

    actionBtnTF = captionOf("");
    actionBtn = addButton("action", actionBtnTF, &FacebookLoginWindow::onActionBtnClicked);
    inviteBtnTF = captionOf(Game::text("FB_INVITE_FRIENDS"));
    inviteBtn = addButton("invite", inviteBtnTF, &FacebookLoginWindow::onInviteBtnClicked);
    likeKelvgamesBtnTF = captionOf("Like us on kelvgames");
    likeKelvgamesBtn = addButton("makerPage", likeKelvgamesBtnTF, &FacebookLoginWindow::onKelvgamesBtnClicked);
    likeTRXBtnTF = captionOf("Visit Trundlax");
    likeTRXBtn = addButton("productPage", likeTRXBtnTF, &FacebookLoginWindow::onTRXBtnClicked);
    // Plain pointers, valid as long as the members above hold the buttons. Replacing one of those
    // members means refilling this list.
    allBtns = {actionBtn.get(), inviteBtn.get(), likeKelvgamesBtn.get(), likeTRXBtn.get()};
    ABasicExternalWindow::initialize();
    // Until a subclass lays out another selection, only the action button shows.
    showOnlyButtons({actionBtn});
}

Ref<Button> FacebookLoginWindow::addButton(const char* buttonName, const Ref<MTextField>& caption,
                                           void (FacebookLoginWindow::*handler)()) {
    const auto button = ButtonFactory::create(ButtonFactory::MEDIUM, caption, {}, ButtonFactory::Press::Stays);
    button->name = buttonName;
    // Member handlers are virtual, so a press reaches the subclass's override.
    button->setReleaseCallback({this, handler});
    return graphics->addChild(button);
}

void FacebookLoginWindow::setActionCaption(const std::string& caption) {
    actionBtnTF->_setText(caption);
    actionBtn->setIcon(actionBtnTF);  // centred again
}

// The plain layout ignores the state. It moves only the action button and resizes the background,
// and does not centre the window again.
void FacebookLoginWindow::updateGraphics(int /*state*/) {
    actionBtn->setY(notification->y() + notification->height() + 20);
    updateBackground(toInt32(notification->x() + notification->width() + 10),
                     toInt32(actionBtn->y() + actionBtn->height() + 10));
}

void FacebookLoginWindow::showOnlyButtons(const std::vector<Button*>& buttons, int gridWidth) {
    // Fewer buttons than the grid is wide make a narrower row: one button gives one column, three
    // buttons in a grid of two give two.
    const int columns = std::min(static_cast<int>(buttons.size()), gridWidth);
    const int rowWidth = toInt32(actionBtn->width()) * columns + btnsSpacingX * (columns - 1);
    const int innerWidth = std::max(rowWidth, minWidth);
    // The row is centred under the message. With buttons 140 wide, one leaves 160 of the 300 free
    // and starts at 15 + 80 = 95; two need 320, so the window widens and they start at 15.
    const int left = marginSides + half(innerWidth - rowWidth);

    // Measured at the message's width so far, as it stood when its text was set.
    const int top = toInt32(notification->y() + notification->height() + btnsOffset);
    notification->_setWidth(innerWidth);
    // Setting the same text again lays it out for the new width. The copy keeps the argument apart
    // from the field's own text while that is replaced.
    notification->_setText(std::string(notification->_getText()));

    for (Button* button : allBtns) {
        // Only buttons in the full list are shown or hidden here, so a new button has to be added
        // to it.
        button->setVisible(std::ranges::find(buttons, button) != buttons.end());
        button->setPosition(left, top);  // hidden ones count in the window's size too
    }
    // Has to follow the loop, which put the shown buttons at the first cell too; the grid now
    // spreads them out, and its height decides the window's.
    const Point grid = GridAlign::left2Right(buttons, gridWidth, left, top, btnsSpacingX, btnsSpacingY);
    updateBackground(innerWidth + 2 * marginSides, toInt32(top + grid.y + marginBottom));
    centerGraphics();
}

}  // namespace trx
