/*
 * Builds the title screen's controls and turns their events into windows or a change of screen.
 * Construction lays out a large touch zone, the play button and two groups of icon buttons, then
 * leaves the screen hidden until it is activated. Both the zone and the play button end in
 * startSPGame(). Icon buttons carry an event id instead, which doGameAction() handles here or
 * passes on to MenuScreen.
 */
#include "game/screen/MainScreen.hpp"

#include "game/controls/ControlButton.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/gameData/UserData.hpp"
#include "game/level/MainScreenLevel.hpp"
#include "game/level/VehiclePickLevel.hpp"
#include "game/mobile/facebook/social/SocialFacebookLoginWindow.hpp"
#include "game/screen/SinglePlayerSetupScreen.hpp"
#include "game/screen/setUp/Picker.hpp"
#include "game/window/CreditsWindow.hpp"
#include "game/window/FrameworkWindows.hpp"
#include "game/window/SetAsideNotice.hpp"
#include "game/window/settings/GraphicSettingsWindow.hpp"
#include "kelve/screen/ACreditsScreen.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/utils/Align.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {
/// The bands along the top and the bottom in which a touch does not start the game.
constexpr double buttonBand = 100;
constexpr int leftMargin = 20;
constexpr int buttonGap = 10;
}  // namespace

MainScreen::MainScreen() : MenuScreen("MainScreen") {}

void MainScreen::construct() {
    MenuScreen::construct();
    addStartControls();
    addTopButtons();
    addBottomButtons();
    // The screen is built before it is registered, let alone navigated to, so it starts out
    // inactive and hidden.
    deactivateScreen();
    hideScreen();
}

Signal<>* MainScreen::activateScreen(const Value& params) {
    // Play leads to the garage's room, behind the track picker. Both are read after this screen's own pictures, one
    // after the other, so that not all of them are in memory twice at once.
    VehiclePickLevel::prepareBackdropInTurn();
    Picker::prepareTrackCards();
    return MenuScreen::activateScreen(params);
}

void MainScreen::onScreenReady() {
    MenuScreen::onScreenReady();
    tellWhatWasSetAside();
}

void MainScreen::onDispose() {
    // addStartControls() made just the zone's view a child, so the control itself is disposed
    // here.
    _startZone.disposeAndReset();
    MenuScreen::onDispose();
}

void MainScreen::addStartControls() {
    const Rectangle area = Stage::getInstance().area();
    // The negative inflation takes the band off at both ends: an area from 0 to 640 leaves a zone
    // from 100 to 540, clear of the button rows.
    _startZone = make<ControlButton>("driveBigBtn", make<ControlButtonView>(area.inflated(0, -buttonBand)));
    // The zone starts the game as soon as it is touched, the play button on release.
    _startZone->onTouchBeginCallback = {this, &MainScreen::startSPGame};
    addChild(_startZone->buttonView());

    const auto play = addPlayButton({this, &MainScreen::startSPGame}, ButtonFactory::Press::Stays);
    // With an area 960 wide and a button of 136, x is 960 - 136 - 100 = 724.
    play->setPosition(area.width - play->localBounds().width - 100, 240);
    registerActiveObject(play);
    pointOutToNewPlayer(*play);
}

void MainScreen::addTopButtons() {
    const auto options = addOptionsButton();
    registerActiveObject(options);

    const auto share = addShareButton({this, &MainScreen::shareScreen});
    // Measured from the options button, which addOptionsButton() has already placed: from x 890, a
    // share button 60 wide goes to 890 - 60 - 15 = 815.
    share->setX(options->x() - share->width() - 15);
    Align::horizontallyFromItem(options, share);
}

void MainScreen::addBottomButtons() {
    const auto credits = addIconButton("btn_ico_credits", GameEvent::SHOW_CREDITS_WINDOW);
    const auto social = addIconButton("btn_ico_facebook", ACreditsScreen::KELV_FACEBOOK);
    const auto messages = addIconButton("btn_ico_twitter", ACreditsScreen::KELV_TWITTER);
    // On a stage 640 high the row lies at 560.
    const int rowY = Stage::getInstance().stageHeight() - 80;
    GridAlign::left2Right({credits, social, messages}, 3, leftMargin, rowY, buttonGap, 0);

    const auto shop = addIconButton("btn_ico_shop", SHOP_WINDOW);
    // The shop sits above the row at the same left margin. A button 60 high goes to 560 - 60 - 10
    // = 490.
    shop->setPosition(leftMargin, rowY - shop->height() - buttonGap);
}

// The id has to be an event that doGameAction() knows, here or in MenuScreen: the shop's is
// handled there, the other three here.
Ref<Button> MainScreen::addIconButton(std::string_view icon, std::string id) {
    const auto button = addChild(ButtonFactory::withIcon(ButtonFactory::SMALL, icon, std::move(id)));
    registerActiveObject(button);
    return button;
}

// The number is ignored, as the title has a single scene.
Ref<ALevel> MainScreen::getLevel(int) {
    return make<MainScreenLevel>(this);
}

void MainScreen::startSPGame() {
    // exchange() returns the old value, so the first start is tracked and later ones are not. The
    // flag is not reset when the title shows again, so this holds for the life of the screen
    // object.
    if (!std::exchange(_startTracked, true)) {
        Tracker::trackEvent(TrackerEvents::START_CLICK, std::to_string(UserData::current().applicationStarts()), "");
    }
    using SetUp = SinglePlayerSetupScreen;
    processGameEvent(ScreenNavID::CHANGE_SCREEN, true, SetUp::entryTo(SetUp::LEVEL_PICK_STATE));
}

// Returns true for the events handled here; the rest get the answer of MenuScreen.
bool MainScreen::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == GameEvent::SHOW_CREDITS_WINDOW) {
        openExternalWindow(make<CreditsWindow>());
    } else if (gameEvent == GraphicSettingsWindow::GRAPHIC_SETTINGS_WND) {
        // This window takes the place of the one that is open, so that one is closed first.
        closeExternalWindow();
        openExternalWindow(make<GraphicSettingsWindow>());
    } else if (gameEvent == GameEvent::SHOW_ACHIEVEMENTS_WINDOW) {
        openExternalWindow(AchWindow::forGame());
    } else if (gameEvent == ACreditsScreen::KELV_FACEBOOK) {
        openExternalWindow(make<SocialFacebookLoginWindow>(false));
    } else if (gameEvent == ACreditsScreen::KELV_TWITTER) {
        // No window opens here; the event itself is passed on to choose the link.
        ACreditsScreen::openKelvLink(gameEvent);
    } else {
        return MenuScreen::doGameAction(gameEvent, params);
    }
    return true;
}

}  // namespace trx
