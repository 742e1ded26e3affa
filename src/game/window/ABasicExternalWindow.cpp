/*
 * Builds the shared dialog frame and the buttons that go into it. construct() makes the panel and
 * the close button, so both exist when a subclass's initialize() sizes them through
 * updateBackground(). The button helpers differ in texture alone and meet in o_createButton().
 */
#include "game/window/ABasicExternalWindow.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/Scale9Aliases.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/NineSliceImage.hpp"

namespace trx {

namespace {
constexpr double closeButtonOverhang = 5;
}

ABasicExternalWindow::ButtonIcon::ButtonIcon(std::string_view textureName) : object(imageOf(textureName)) {}

void ABasicExternalWindow::construct() {
    ExternalWindow::construct();
    setBackground(AAssets::getScale9Image(Scale9Aliases::SCREWED));
    // Its release event is off because the callback below does the closing.
    closeBtn = o_createSmallestButton("btn_ico_cancel", false, GameEvent::CLOSE_WINDOW);
    closeBtn->setReleaseCallback({this, &ABasicExternalWindow::requestClose});
}

void ABasicExternalWindow::initialize() {
    ExternalWindow::initialize();
    // Children added later are drawn above earlier ones, so this has to follow the subclass's
    // content or the content could cover the button.
    graphics->addChild(closeBtn);
}

void ABasicExternalWindow::setBackground(Ref<NineSliceImage> background) {
    graphics->removeChild(_background);
    // Index 0 keeps a replaced panel behind content already in `graphics`. The new panel has its
    // own size until updateBackground() is called.
    _background = graphics->addChildAt(std::move(background), 0);
}

void ABasicExternalWindow::updateBackground(int width, int height) {
    _background->setSize(width, height);
    // Lets the button stick out 5 to the right and 5 above: for a panel 400 wide and a button 40
    // wide, x is 365 and y is -5.
    closeBtn->setPosition(width - closeBtn->width() + closeButtonOverhang, -closeButtonOverhang);
}

Ref<Button> ABasicExternalWindow::o_createSmallestButton(ButtonIcon icon, bool releaseEventEnabled,
                                                         std::string buttonID) {
    return o_createButton(std::move(icon), ButtonFactory::SMALLEST, releaseEventEnabled, std::move(buttonID));
}

Ref<Button> ABasicExternalWindow::o_createSmallButton(ButtonIcon icon, bool releaseEventEnabled, std::string buttonID) {
    return o_createButton(std::move(icon), ButtonFactory::SMALL, releaseEventEnabled, std::move(buttonID));
}

Ref<Button> ABasicExternalWindow::o_createMediumButton(ButtonIcon icon, bool releaseEventEnabled,
                                                       std::string buttonID) {
    return o_createButton(std::move(icon), ButtonFactory::MEDIUM, releaseEventEnabled, std::move(buttonID));
}

Ref<Button> ABasicExternalWindow::o_createButton(ButtonIcon icon, std::string_view btnTexture, bool releaseEventEnabled,
                                                 std::string buttonID) {
    auto button =
        ButtonFactory::create(btnTexture, std::move(icon.object), std::move(buttonID), ButtonFactory::Press::Stays);
    button->releaseEventDispatchEnabled = releaseEventEnabled;
    return addChild(button);
}

}  // namespace trx
