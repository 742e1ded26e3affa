/*
 * Handles the events that the menu screens have in common and builds their shared buttons. The
 * options button works through an event id, while play and share call back directly by way of
 * addCallingButton(). A photo takes a round trip: sharePhotoOfScene() packs it into an event's
 * parameters, and doGameAction() unpacks it for the photo window.
 */
#include "game/screen/MenuScreen.hpp"

#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/mobile/shop/ShopUtils.hpp"
#include "game/window/OptionsMainMenuWindow.hpp"
#include "game/window/PhotoShareWindow.hpp"
#include "kelve/levels/ALevel.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

#include <limits>

namespace trx {

namespace {
// Used both to pack and to unpack the photo, so the two sides cannot drift apart.
constexpr const char* photoKey = "photo";
constexpr double playButtonScale = 1.36;
constexpr int pulseFrames = 30;
}  // namespace

bool MenuScreen::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == GameEvent::SHOW_OPTIONS_WINDOW) {
        openExternalWindow(make<OptionsMainMenuWindow>());
    } else if (gameEvent == SHOP_WINDOW) {
        // Without a "tab" parameter the shop opens on the coins.
        openExternalWindow(ShopUtils::requestShopWindow(params["tab"].text(ShopMediator::COINS_TAB), _trackingID));
    } else if (gameEvent == PhotoShareWindow::PHOTO_SHARE_WINDOW) {
        openExternalWindow(make<PhotoShareWindow>(params[photoKey].share<Bitmap>(), params));
    } else {
        return ALevelScreen::doGameAction(gameEvent, params);
    }
    return true;
}

Ref<Button> MenuScreen::addOptionsButton() {
    const auto button =
        ButtonFactory::withIcon(ButtonFactory::SMALL, "btn_ico_options", GameEvent::SHOW_OPTIONS_WINDOW);
    // A button 60 wide on a stage of 960 goes to x 890, which leaves 10 at the right.
    button->setPosition(Stage::getInstance().stageWidth() - button->width() - 10, 10);
    return addChild(button);
}

Ref<Button> MenuScreen::addPlayButton(Callback<> onRelease, ButtonFactory::Press press) {
    // The event id stays empty because the release callback does the work.
    const auto button = ButtonFactory::withIcon(ButtonFactory::SMALL, "btn_ico_play", {}, press);
    button->setScale(playButtonScale);
    return addCallingButton(button, "play", std::move(onRelease));
}

Ref<Button> MenuScreen::addShareButton(Callback<> onRelease) {
    return addCallingButton(ButtonFactory::create("btn_share", nullptr), "share", std::move(onRelease));
}

Ref<Button> MenuScreen::addCallingButton(Ref<Button> button, const char* buttonName, Callback<> onRelease) {
    button->name = buttonName;
    button->setReleaseCallback({this, std::move(onRelease)});
    return addChild(std::move(button));
}

void MenuScreen::pointOutToNewPlayer(Button& button) {
    // A count equal to the constant still passes for a new player.
    if (UserData::current().gamesPlayed() <= Constants::HIGHLIGHT_MAIN_SCREEN_BUTTON) {
        // The largest int makes the pulse as good as endless.
        button.showHighLight(std::numeric_limits<int>::max(), pulseFrames);
    } else {
        button.stopHighLight(true);
    }
}

void MenuScreen::sharePhotoOfScene() {
    // Without a level there is no scene to photograph, and no window opens.
    if (!_level) return;
    const auto photo = _level->getLevelScreenShot(nullptr, 1, 1, false);
    processGameEvent(PhotoShareWindow::PHOTO_SHARE_WINDOW, false, Value::map({{photoKey, Value::shared(photo)}}));
}

}  // namespace trx
