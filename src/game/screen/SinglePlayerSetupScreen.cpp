/*
 * Leads the player from a track to a vehicle to the garage and on into a run, with `_state` naming
 * the step and `_animating` shutting out input while one step gives way to the next. A step is
 * entered at once when the screen comes in, where activateScreen() settles the state that
 * onStateReady() sets up, or by a move, which beginMove() opens and endMove() closes as the
 * callback given to SetUpMoves. Both ways then set the controls afresh from the two fields.
 * Choices are written to PlayerData, and the garage and the run read them back from there.
 * Purchases and vehicle stories arrive as game events in doGameAction(), which opens their
 * windows.
 */
#include "game/screen/SinglePlayerSetupScreen.hpp"

#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/currency/CurrencyDisplay.hpp"
#include "game/display/ui/listSpinner/ListSpinner.hpp"
#include "game/gameData/PlayerData.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/gameSetup/levels/LevelPresets.hpp"
#include "game/gameSetup/levels/LevelSettings.hpp"
#include "game/gameSetup/vehicles/VehiclePresets.hpp"
#include "game/level/TrackLevel.hpp"
#include "game/level/VehiclePickLevel.hpp"
#include "game/localisation/LocaleConstants.hpp"
#include "game/mobile/MonetizingUtils.hpp"
#include "game/mobile/facebook/social/SocialOpenGraphWindow.hpp"
#include "game/mobile/facebook/social/SocialUnlockWindow.hpp"
#include "game/screen/LevelScreen.hpp"
#include "game/screen/setUp/Picker.hpp"
#include "game/screen/setUp/VideoButtons.hpp"
#include "game/window/BuyLevelWindow.hpp"
#include "game/window/BuyVehicleWindow.hpp"
#include "game/window/DriverPickWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/screen/ScreenNavID.hpp"
#include "kelve/utils/analytics/Tracker.hpp"
#include "kelve/utils/analytics/TrackerEvents.hpp"
#include "kelve/window/ExternalWindow.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Stage.hpp"

namespace trx {

namespace {

using SetUp = SinglePlayerSetupScreen;

// Keys of two different parameter maps: the state comes with a screen change, the position with a
// purchase event.
constexpr const char* stateKey = "state";
constexpr const char* positionKey = "position";
constexpr double margin = 20;
constexpr int coinsPerVideo = 1000;
constexpr int gemsPerVideo = 2;
/// Up to this many games played there is no banner.
constexpr int gamesWithoutBanner = 5;

int gamesPlayed() {
    return UserData::current().gamesPlayed();
}

// Null counts as not owned, so the result of a preset lookup can be passed straight in, even for
// an unknown id.
template <class Record>
bool owned(const Record* record) {
    return record && !record->locked();
}

/// The track that the garage's Play starts.
LevelSettings& playedTrack() {
    LevelSettings* track = LevelPresets::getLevelSettings(PlayerData::current().currentLevelID());
    // A saved track that is unknown or locked gives way to the default one. The default's own
    // lookup is dereferenced without a test, so DEFAULT has to name an existing preset.
    return owned(track) ? *track : *LevelPresets::getLevelSettings(LevelPresets::DEFAULT);
}

/// The garage that a run led back to keeps the sky and ground for the next run, or reads them while it shows. From the
/// pickers, the run reads its own, so that the garage does not hold the cards, its room, a sky and a ground at once.
void prepareRun() {
    // A track without terrain settings has no landscape to prepare.
    if (const auto& landscape = playedTrack().terrainSettings()) TrackLevel::prepareLandscape(*landscape);
}

// Grants a state only if the choice made in the step before it is owned: the garage needs the
// saved vehicle, the vehicle picker the saved track. The tests do not cascade, so asking for 3
// with a locked vehicle gives 1, not 2. Numbers other than 2 and 3 give 1 as well. The garage does
// not test the track here, because playedTrack() has its own fallback.
SetUp::State grantedState(int wanted) {
    const PlayerData& player = PlayerData::current();
    if (wanted == SetUp::GARAGE_STATE && owned(VehiclePresets::getVehicleProperties(player.currentVehicleID()))) {
        return SetUp::GARAGE_STATE;
    }
    if (wanted == SetUp::VEHICLE_PICK_STATE && owned(LevelPresets::getLevelSettings(player.currentLevelID()))) {
        return SetUp::VEHICLE_PICK_STATE;
    }
    return SetUp::LEVEL_PICK_STATE;
}

// Packs the picker's anchor under the key that anchorIn() reads when the event reaches
// doGameAction().
Value anchoredUnder(const Picker& picker) {
    return Value::map({{positionKey, Value::wrap(picker.buyAnchor())}});
}

// Without a Point in the parameters the picker's own anchor is used, so a purchase event can also
// be raised with no parameters.
Point anchorIn(const Value& params, const Picker& picker) {
    const Point* position = params[positionKey].get<Point>();
    return position ? *position : picker.buyAnchor();
}

/// Null for an unknown vehicle, as is the next.
Ref<ExternalWindow> unlockWindowFor(const std::string& vehicleID) {
    const VehicleProperties* vehicle = VehiclePresets::getVehicleProperties(vehicleID);
    if (!vehicle) return nullptr;
    return make<SocialUnlockWindow>(imageOf(vehicle->previewTextureName), SocialUnlockWindow::VEHICLE, vehicleID,
                                    Game::text(LocaleConstants::VEHICLE), vehicle->name,
                                    Game::text(LocaleConstants::FB_PURCHASE_V_D));
}

Ref<ExternalWindow> storyWindowFor(const std::string& vehicleID) {
    const VehicleProperties* vehicle = VehiclePresets::getVehicleProperties(vehicleID);
    if (!vehicle) return nullptr;
    return make<SocialOpenGraphWindow>(SocialOpenGraphWindow::VEHICLE, vehicleID, vehicle->name,
                                       Game::text(LocaleConstants::FB_PURCHASE_V_D));
}

}  // namespace

// The state travels as a plain int. activateScreen() passes it through grantedState(), so asking
// for a state here does not guarantee it.
Value SinglePlayerSetupScreen::entryTo(State state) {
    return Value::map({{ScreenNavID::SCREEN_KEY, SINGLE_PLAYER_SETUP_SCREEN}, {stateKey, static_cast<int>(state)}});
}

// Construction.

SinglePlayerSetupScreen::SinglePlayerSetupScreen() : MenuScreen("SinglePlayerSetupScreen") {
    // This colour shows behind the pickers when GarageBackdrop can make no picture of the garage.
    backgroundColor = 0;
}

// The order counts: askForVideo() uses `_videoButtons`, and deactivateScreen(), overridden here,
// uses `_currencyDisplay`, so both must come after addCurrencies().
void SinglePlayerSetupScreen::construct() {
    MenuScreen::construct();
    initLevelPicker();
    initVehiclePicker();
    addButtons();
    addCurrencies();
    askForVideo();
    deactivateScreen();
    hideScreen();
}

void SinglePlayerSetupScreen::initLevelPicker() {
    _levelPicker = addChild(Picker::ofTracks());
    _levelPicker->chosen.add(this, &SetUp::onSelectLevelBtnPressed);
    _levelPicker->carousel().onIndexChanged_Sig.add(this, &SetUp::levelIndexChanged);
    _levelPicker->carousel().onClickOnIndex_Sig.add(this, &SetUp::onLevelItemClick);
    _levelPicker->scrollingChanged.add(this, &SetUp::onScrollingList);
}

void SinglePlayerSetupScreen::initVehiclePicker() {
    _vehiclePicker = addChild(Picker::ofVehicles());
    _vehiclePicker->chosen.add(this, &SetUp::onSelectVehicleBtnPressed);
    _vehiclePicker->scrollingChanged.add(this, &SetUp::onScrollingList);
    _vehiclePicker->carousel().onIndexChanged_Sig.add(this, &SetUp::vehicleIndexChanged);
    _vehiclePicker->carousel().onClickOnIndex_Sig.add(this, &SetUp::onVehicleItemClick);
}

void SinglePlayerSetupScreen::levelIndexChanged(int index) {
    _levelPicker->makeCurrent(index);
}

// The share button depends on whether the current vehicle is locked, so it is checked again with
// each change of card. The track picker has no such button.
void SinglePlayerSetupScreen::vehicleIndexChanged(int index) {
    _vehiclePicker->makeCurrent(index);
    checkShareButtonVisibility();
}

// Also for the selected card: a tap on its neighbour may have made that one current a moment ago.

void SinglePlayerSetupScreen::onLevelItemClick(int lastIndex, int index) {
    levelIndexChanged(index);
    // A tap on a neighbour only makes it current: 2 then 3 stops here. A tap on the card that was
    // already current, 3 then 3, chooses it, just as the picker's `chosen` signal does.
    if (index == lastIndex) onSelectLevelBtnPressed();
}

void SinglePlayerSetupScreen::onVehicleItemClick(int lastIndex, int index) {
    vehicleIndexChanged(index);
    if (index == lastIndex) onSelectVehicleBtnPressed();
}

void SinglePlayerSetupScreen::addButtons() {
    const Rectangle area = Stage::getInstance().area();
    const double shareY = addOptionsButton()->bounds().bottom() + margin;
    const auto share = addShareButton({this, &SetUp::shareScreen});
    // Each Slider gets the button's place in view and then its place just past the stage's edge.
    // On a stage 800 wide, a share button 100 wide stands at x 690 and leaves to 800, while a back
    // button 100 wide goes from 20 to -100.
    _moves.buttons.share = Slider(share, {area.width - share->width() - 10, shareY}, {area.width, shareY});

    // Carries an event's name in place of a callback; doGameAction() answers that event with the
    // story of the current vehicle.
    _unlockShareButton =
        addChild(ButtonFactory::create("btn_share", nullptr, SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW));
    _unlockShareButton->setPosition(margin, margin);

    _backButton = addChild(ButtonFactory::withIcon(ButtonFactory::SMALL, "btn_ico_back"));
    _backButton->name = "back";
    _backButton->setAlphaWhenDisabled(0.8);
    _backButton->setReleaseCallback({this, &SetUp::onBackBtnPressed});
    const double backY = area.height - _backButton->height() - margin;
    _moves.buttons.back = Slider(_backButton, {margin, backY}, {-_backButton->width(), backY});

    _playButton = addPlayButton({this, &SetUp::onPlayBtnPressed});
    // onScrollingList() disables Play during a move, and full alpha lets it slide in and out
    // without dimming.
    _playButton->setAlphaWhenDisabled(1);
    const Point play{area.width - _playButton->width() - margin, area.height - _playButton->height() - margin};
    _moves.buttons.play = Slider(_playButton, play, {area.width, play.y});
}

void SinglePlayerSetupScreen::addCurrencies() {
    const int middle = half(Stage::getInstance().stageWidth());
    _videoButtons = addChild(make<VideoButtons>());
    _videoButtons->setPosition(middle - 66, 56);
    // The buttons only hand over a window. Opening it is left to the screen, whose window hooks
    // look after the banner and the pickers.
    _videoButtons->videoRequested.add(this, [this](ExternalWindow* video) { openExternalWindow(video); });

    _currencyDisplay = addChild(make<CurrencyDisplay>());
    _currencyDisplay->setPosition(middle, 14);
}

// Entering and leaving.

Signal<>* SinglePlayerSetupScreen::activateScreen(const Value& params) {
    // Settled before anything else, since the landscape below and later onStateReady() depend on
    // the granted state, not the one asked for.
    _state = grantedState(params[stateKey].integer());
    pointOutToNewPlayer(*_playButton);
    _currencyDisplay->setUpdateEnabled(true);
    // Both pickers jump to the saved choice whatever the state is, so that a later move back finds
    // the right card current.
    _levelPicker->jumpTo(PlayerData::current().currentLevelID());
    _vehiclePicker->jumpTo(PlayerData::current().currentVehicleID());
    if (_state == GARAGE_STATE) prepareRun();
    return MenuScreen::activateScreen(params);
}

// garage() casts `_level` without a check, relying on this type. Returning another kind of level
// would break that cast.
Ref<ALevel> SinglePlayerSetupScreen::getLevel(int) {
    return make<VehiclePickLevel>(this);
}

// Only for use once the level exists: unlike onScrollingList(), it does not test `_level` for
// null.
VehiclePickLevel& SinglePlayerSetupScreen::garage() const {
    return static_cast<VehiclePickLevel&>(*_level);
}

void SinglePlayerSetupScreen::onStateReady() {
    MenuScreen::onStateReady();
    switch (_state) {
        case LEVEL_PICK_STATE: setToLevelPickState(); break;
        case VEHICLE_PICK_STATE: setToVehiclePickState(); break;
        case GARAGE_STATE: setToGarageState(); break;
    }

    // A new player has one way to go.
    if (gamesPlayed() <= Constants::HIDE_BACK_BUTTON) {
        _backButton->removeFromParent();
    } else {
        // An earlier entry may have removed the button, and the games played may have passed the
        // limit since. The Ref keeps it alive while it is off the screen.
        addChild(_backButton);
    }
    _videoButtons->setOffered(_state == GARAGE_STATE);
    onScrollingList();
    checkShareButtonVisibility();
}

void SinglePlayerSetupScreen::setToLevelPickState() {
    _levelPicker->setShown(true);
    _vehiclePicker->setShown(false);
    _moves.showPicker(garage());
}

void SinglePlayerSetupScreen::setToVehiclePickState() {
    _levelPicker->setShown(false);
    _vehiclePicker->setShown(true);
    _moves.showPicker(garage());
}

void SinglePlayerSetupScreen::setToGarageState() {
    _levelPicker->setShown(false);
    _vehiclePicker->setShown(false);
    garage().spawnVehicle(PlayerData::current().currentVehicleID());
    // Up to SHOW_UPGRADE_BUTTONS games, the garage's buttons are animated in; beyond that, no such
    // animation is started here.
    if (gamesPlayed() > Constants::SHOW_UPGRADE_BUTTONS) {
        garage().setBtnsToAnimOut();
    } else {
        garage().setBtnsToAnimIn();
        garage().animateBtnsIn(0.8, 0.2, 1);
    }
    garage()._openGarageScreen();
    _moves.showGarage();
}

void SinglePlayerSetupScreen::onTransitionRender() {
    MenuScreen::onTransitionRender();
    // construct() asked once already, but whether an advert is ready can have changed by the time
    // the screen comes in.
    askForVideo();
}

void SinglePlayerSetupScreen::onScreenReady() {
    MenuScreen::onScreenReady();
    // The backdrop has the last word on whether the garage shows and plays; otherwise it could run
    // on behind its own still picture.
    _backdrop.applyToScene();
    showBanner();
}

void SinglePlayerSetupScreen::deactivateScreen() {
    // A move that is cut short must not reach endMove() later, so its callback is dropped and the
    // flag cleared by hand. Left set, the flag would make the button handlers return early on the
    // next visit.
    _moves.cancelCallbacks();
    _animating = false;
    _currencyDisplay->setUpdateEnabled(false);
    MenuScreen::deactivateScreen();
}

// From state to state.

void SinglePlayerSetupScreen::onSelectLevelBtnPressed() {
    if (_animating || _state != LEVEL_PICK_STATE) return;
    const Picker::Item& track = _levelPicker->current();
    // A locked track leads to its purchase window, and the state and the saved track stay as they
    // were.
    if (track.locked()) return processGameEvent(BuyLevelWindow::BUY_LEVEL_WINDOW, false, anchoredUnder(*_levelPicker));
    PlayerData::current().setCurrentLevelID(track.id);
    _moves.swapPickers(*_levelPicker, *_vehiclePicker, SetUpMoves::Turn::Forwards, beginMove(VEHICLE_PICK_STATE));
}

void SinglePlayerSetupScreen::onSelectVehicleBtnPressed() {
    if (_animating || _state != VEHICLE_PICK_STATE) return;
    const Picker::Item& vehicle = _vehiclePicker->current();
    if (vehicle.locked())
        return processGameEvent(BuyVehicleWindow::BUY_VEHICLE_WINDOW, false, anchoredUnder(*_vehiclePicker));
    // Saved before the move starts, because endMove() spawns the saved vehicle and does not look
    // at the card.
    PlayerData::current().setCurrentVehicleID(vehicle.id);
    _moves.animatePickerOutToGarage(*_vehiclePicker, garage(), beginMove(GARAGE_STATE));
    garage()._openGarageScreen();
    // showBanner() declines in the garage, but it takes nothing down, so the pickers' banner has
    // to be hidden here.
    hideBanner();
}

void SinglePlayerSetupScreen::onBackBtnPressed() {
    if (_animating) return;
    // Each press goes back one step. `_state` keeps the old step until a move ends, so without the
    // test above a second press would start the same move again.
    switch (_state) {
        case GARAGE_STATE:
            return _moves.animatePickerInFromGarage(*_vehiclePicker, garage(), beginMove(VEHICLE_PICK_STATE));
        case VEHICLE_PICK_STATE:
            return _moves.swapPickers(*_vehiclePicker, *_levelPicker, SetUpMoves::Turn::Backwards,
                                      beginMove(LEVEL_PICK_STATE));
        case LEVEL_PICK_STATE:
            hideBanner();
            return processGameEvent(ScreenNavID::CHANGE_SCREEN, true,
                                    Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_MAIN_MENU}}));
    }
}

// Takes the button's path, including its `_animating` test, but does not look at whether the
// button is enabled or on the screen.
bool SinglePlayerSetupScreen::onBackKeyPressed() {
    onBackBtnPressed();
    return false;
}

// Runs while the arguments of the SetUpMoves call are worked out, so the controls are locked
// before the animation starts. `_state` stays as it is and the target travels in the callback. The
// video buttons follow the target at once: they are offered as a move to the garage begins and
// withdrawn as one away from it begins.
Callback<> SinglePlayerSetupScreen::beginMove(State target) {
    _animating = true;
    _videoButtons->setOffered(target == GARAGE_STATE);
    onScrollingList();
    checkShareButtonVisibility();
    return {this, [this, target] { endMove(target); }};
}

void SinglePlayerSetupScreen::endMove(State target) {
    // The new state must be in place before showBanner(), which tests it, while the old one is
    // still needed to tell that the garage was left. `_animating` has to be false before the last
    // two calls, or they would lock the controls again.
    const State left = std::exchange(_state, target);
    _animating = false;
    if (target == GARAGE_STATE) garage().spawnVehicle(PlayerData::current().currentVehicleID());
    if (left == GARAGE_STATE) showBanner();
    onScrollingList();
    checkShareButtonVisibility();
}

// Works everything out from the current flags, so it can be called after any change to them. While
// the track list scrolls with no move under way, both pickers get true and false, Back is
// disabled, and Play and the garage stay usable.
void SinglePlayerSetupScreen::onScrollingList() {
    const bool atRest = !_animating && !_levelPicker->scrolling() && !_vehiclePicker->scrolling();
    _levelPicker->setInteractive(!_animating, atRest);
    _vehiclePicker->setInteractive(!_animating, atRest);
    _backButton->setEnabled(atRest);
    _playButton->setEnabled(!_animating);
    // The pickers' signals are connected in construct(), so this does not count on the level being
    // there.
    if (_level) _level->setTouchable(!_animating);
}

void SinglePlayerSetupScreen::checkShareButtonVisibility() {
    _unlockShareButton->setVisible(_state == VEHICLE_PICK_STATE && !_animating && !_vehiclePicker->current().locked());
}

// The garage.

void SinglePlayerSetupScreen::onPlayBtnPressed() {
    if (_animating || _state != GARAGE_STATE) return;
    const PlayerData& player = PlayerData::current();
    // The label joins the two ids: track "a" with vehicle "b" gives "a+b".
    Tracker::trackEvent(TrackerEvents::LEVEL_START, player.currentLevelID() + "+" + player.currentVehicleID(),
                        player.currentDriverID());
    hideBanner();
    processGameEvent(ScreenNavID::CHANGE_SCREEN, true, LevelScreen::runOn(playedTrack()));
}

void SinglePlayerSetupScreen::shareScreen() {
    if (_animating || _state != GARAGE_STATE) return;
    // The title belongs to the garage only for the photo. It is added, photographed and disposed
    // of within this call, so the photo must come between the two.
    const auto title = garage().addChild(imageOf("title"));
    title->setPosition(half(Stage::getInstance().stageWidth() - title->width()), 15);
    sharePhotoOfScene();
    title->dispose();
}

// Adverts.

void SinglePlayerSetupScreen::askForVideo() {
    _videoButtons->_setGemsAndCoinsFromVideo(coinsPerVideo, gemsPerVideo,
                                             MonetizingUtils::getInstance().isVideoAdReady());
}

// Holds the banner's conditions in one place, so callers need not test them. With 5 games played
// nothing shows; with 6 the banner shows in either picker, but not in the garage.
void SinglePlayerSetupScreen::showBanner() const {
    if (_state != GARAGE_STATE && gamesPlayed() > gamesWithoutBanner) MonetizingUtils::showAdMobBanner();
}

void SinglePlayerSetupScreen::hideBanner() {
    MonetizingUtils::hideAdMobBanner();
}

// Windows.

bool SinglePlayerSetupScreen::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == BuyLevelWindow::BUY_LEVEL_WINDOW) {
        // The item comes from the picker's current card, not from the event, which brings at most
        // a position.
        openExternalWindow(make<BuyLevelWindow>(_levelPicker->current().id, anchorIn(params, *_levelPicker)));
    } else if (gameEvent == BuyVehicleWindow::BUY_VEHICLE_WINDOW) {
        openExternalWindow(make<BuyVehicleWindow>(_vehiclePicker->current().id, anchorIn(params, *_vehiclePicker)));
    } else if (gameEvent == DriverPickWindow::DRIVER_PICK_WND) {
        openExternalWindow(make<DriverPickWindow>());
    } else if (gameEvent == BuyVehicleWindow::VEHICLE_BOUGHT_EVENT) {
        openExternalWindow(unlockWindowFor(params["ID"].text()));
    } else if (gameEvent == SocialOpenGraphWindow::OPEN_GRAPH_SHARE_WINDOW) {
        // Not for a second finger, while the first one's story is under way.
        if (_state == VEHICLE_PICK_STATE && !openedExtWindow())
            openExternalWindow(storyWindowFor(_vehiclePicker->current().id));
    } else {
        return MenuScreen::doGameAction(gameEvent, params);
    }
    // Also reached when the share event is turned away, so that the base does not get to handle
    // it.
    return true;
}

bool SinglePlayerSetupScreen::closeExternalWindow() {
    // With no window open, this answers true and leaves the scene alone.
    if (!openedExtWindow()) return true;
    const bool closed = MenuScreen::closeExternalWindow();
    // The base has put back the playing flag that it found, which is out of date if a move has ended since.
    _backdrop.applyToScene();
    return closed;
}

void SinglePlayerSetupScreen::onExternalWindowWillOpen() {
    hideBanner();
    MenuScreen::onExternalWindowWillOpen();
}

void SinglePlayerSetupScreen::onExternalWindowWillClose() {
    // A purchase in the window may have unlocked an item, so the cards are brought up to date
    // before the window goes.
    _levelPicker->refresh();
    _vehiclePicker->refresh();
    MenuScreen::onExternalWindowWillClose();
}

void SinglePlayerSetupScreen::onExternalWindowClosed() {
    // The state is tested again there, so a window closed in the garage brings up no banner.
    showBanner();
    MenuScreen::onExternalWindowClosed();
}

}  // namespace trx
