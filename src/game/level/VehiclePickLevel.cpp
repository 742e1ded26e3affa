/*
 * Sets up and runs the garage scene. construct() gets the room's picture loading, and
 * initializeLevel() later takes the stage's area, from which the room, the buttons and the spawn
 * point are laid out. The vehicle made there stands empty until spawnVehicle() builds it, which
 * therefore needs initializeLevel() to have run. Touches on the buttons become game events that
 * doGameAction() turns into windows. The driver's button and the upgrade row have two poses, in
 * place and out of view: placeButtons() jumps to one and moveButtons() glides there.
 */
#include "game/level/VehiclePickLevel.hpp"

#include "game/controls/ControlButton.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/driver/CurrentPlayerInfoButton.hpp"
#include "game/display/ui/upgrade/UpgradeInfoButton.hpp"
#include "game/gameData/UserData.hpp"
#include "game/gameSetup/Constants.hpp"
#include "game/gameSetup/drivers/DriverPresets.hpp"
#include "game/gameSetup/vehicles/UpgradeConstants.hpp"
#include "game/level/LevelEvents.hpp"
#include "game/level/PlayerVehicle.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "game/window/BuyUpgradeWindow.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/objects/Boundary.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "kelve/utils/GridAlign.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"

namespace trx {

namespace {

constexpr const char* backdropName = "garage_bg";
constexpr double floorHeight = 140;
// The vehicle is set down this far above the floor, so it starts clear of the floor's body and
// gravity settles it.
constexpr double dropHeight = 10;
constexpr double margin = 10;
constexpr int upgradeSpacing = 20;

// The row's order from left to right. Each entry makes one button, and moveButtons() needs at
// least two of them, as it divides by their number less one.
constexpr int upgradeOrder[] = {UpgradeConstants::ENGINE_UPGRADES, UpgradeConstants::SUSPENSION_UPGRADES,
                                UpgradeConstants::TIRE_FRICTION_UPGRADES, UpgradeConstants::TANK_VOLUME_UPGRADES,
                                UpgradeConstants::AIR_ROTATION_UPGRADES};

}  // namespace

void VehiclePickLevel::prepareBackdrop() {
    AAssets::getTexture(backdropName);  // which starts reading a picture as large as this one
}

void VehiclePickLevel::prepareBackdropInTurn() {
    AAssets::prepareInTurn(backdropName);
}

void VehiclePickLevel::construct() {
    BasicLevel::construct();
    prepareBackdrop();
}

void VehiclePickLevel::initializeLevel() {
    // Taken before anything else, since the room, the buttons and their two poses are all measured
    // against it.
    _area = Stage::getInstance().area();
    addRoom();
    addDriverButtons();
    addUpgradeButtons();
    // Has to follow both button steps: it moves the driver's button and reads the height of the
    // first upgrade button.
    placeButtons(true);
    refreshCanBuySigns();

    // Only the holder is made here. spawnVehicle() builds a vehicle into it, and does so again for
    // each change of vehicle.
    _vehicle = add(make<Vehicle>("vehicle"));
    _vehicle->controlsChannel = CAR_CONTROLS_CHANNEL;
    _vehicle->linkCamera(&camera());
    _vehicle->processUserActions = false;
}

void VehiclePickLevel::addRoom() {
    physics()->setGravity(0, QuarterCosineTerrainSettings(QuarterCosineTerrainSettings::MAIN_SCREEN).woldGravityY);
    const double middle = half(_area.width);
    const double floorTop = _area.height - floorHeight;
    // On a stage 640 high the floor's top is at 500 and the spawn point at 490.
    _vehicleSpawnPos = {middle, floorTop - dropHeight};

    // Centred and standing on the stage's bottom edge. A picture wider than the stage gets a
    // negative x and loses as much on the left as on the right.
    const auto backdrop = imageOf(backdropName);
    add(make<SceneSprite>("background", SceneSpriteParams{.view = backdrop}))
        ->setPosition({static_cast<double>(half(_area.width - backdrop->width())), _area.height - backdrop->height()});
    // The body is placed by its centre, so half its height is added to bring its upper edge to the
    // floor's top. It is five times as wide as the stage, so it reaches well past both sides.
    add(make<Boundary>(
        "floor", PhysicsObjectParams{
                     .x = middle, .y = floorTop + floorHeight / 2, .width = _area.width * 5, .height = floorHeight}));

    // With the pivot in the middle, the shadow stays centred under the vehicle when spawnVehicle()
    // changes its width.
    const auto shadow = imageOf("garage_shadow");
    shadow->setPivot(half(shadow->width()), half(shadow->height()));
    _shadow = add(make<SceneSprite>("shadow", SceneSpriteParams{.view = shadow, .x = middle, .y = floorTop}));
    _shadow->setVisible(false);
}

void VehiclePickLevel::addDriverButtons() {
    // A touch area over the middle of the stage, 100 in from each edge, so that touching the
    // vehicle opens the driver picker too. It is added first and thus lies beneath the other
    // buttons.
    _bigDriverButton = make<ControlButton>("driveBigBtn", make<ControlButtonView>(_area.inflated(-100, -100)));
    _bigDriverButton->onTouchBeginCallback = {this, &VehiclePickLevel::openDriverPickWindow};
    addChild(_bigDriverButton->buttonView());

    _driverButton = make<CurrentPlayerInfoButton>();
    _driverButton->setX(margin);
    _driverButton->setTouchEnabled(true);
    _driverButton->onTouch_Sig.add(this, &VehiclePickLevel::openDriverPickWindow);
    // The button is made and wired whatever the count, because other methods use it without a null
    // check. Below the threshold it merely has no parent. The highlight shows only while the count
    // is exactly at the threshold, not after later runs.
    const int plays = UserData::current().gamesPlayed();
    if (plays >= Constants::SHOW_PLAYER_INFO_BUTTONS) addChild(_driverButton);
    if (plays == Constants::SHOW_PLAYER_INFO_BUTTONS) _driverButton->showHighLight(50, 7, 1);
}

void VehiclePickLevel::addUpgradeButtons() {
    for (const int upgradeID : upgradeOrder) {
        const auto button = _upgradeButtons.emplace_back(make<UpgradeInfoButton>(upgradeID));
        button->setTouchEnabled(true);
        button->onTouch_Sig.add(this, [this, upgradeID] {
            // The id is captured by value, so each button keeps its own after the loop has moved
            // on. The window is opened by doGameAction().
            processGameEvent(LevelEvents::BUY_UPGRADE, false, Value::map({{"upgradeID", upgradeID}}));
        });
        if (UserData::current().gamesPlayed() >= Constants::SHOW_UPGRADE_BUTTONS) addChild(button);
    }
    const int columns = static_cast<int>(std::ssize(_upgradeButtons));
    // Takes every button to be as wide as the first. Five buttons of 100 with gaps of 20 make 580,
    // which on a stage 1000 wide starts at 210. The y of 0 is provisional: placeButtons() sets the
    // real one.
    const int rowLength = toInt32(columns * _upgradeButtons.front()->width()) + (columns - 1) * upgradeSpacing;
    GridAlign::left2Right(_upgradeButtons, columns, (toInt32(_area.width) - rowLength) >> 1, 0, upgradeSpacing, 0);
}

void VehiclePickLevel::onDispose() {
    // Disposed by hand, because a new player's buttons are not on the display list and would not
    // go with it.
    _bigDriverButton.disposeAndReset();
    _driverButton.disposeAndReset();
    for (UpgradeInfoButton* button : _upgradeButtons) button->dispose();
    BasicLevel::onDispose();
}

void VehiclePickLevel::startLevel() {
    updateGameFps(true);
}

void VehiclePickLevel::onLevelExit() {
    updateGameFps(false);
}

void VehiclePickLevel::spawnVehicle(std::string_view vehicleID, bool respawn) {
    if (vehicleID == _displayedVehicleID && !respawn) return;
    _displayedVehicleID = vehicleID;
    buildPlayerVehicle(*_vehicle, vehicleID);

    // Measured after the build, as each vehicle has its own size. Subtracting the middle and the
    // bottom of the bounds puts those on the spawn point instead of the vehicle's origin: bounds
    // from -60 to 140 have their middle at 40, so a spawn x of 500 gives 460.
    const Rectangle bounds = _vehicle->getVehicleBounds();
    _vehicle->moveToPosition(_vehicleSpawnPos.x - (bounds.x + half(bounds.width)),
                             _vehicleSpawnPos.y - bounds.bottom());
    // Clears the stretch left by the previous vehicle before the new width is set.
    _shadow->view()->setScaleX(1);
    _shadow->view()->setWidth(bounds.width);
    _shadow->setVisible(true);
    // One step of a millisecond brings the scene up to date with the move at once, too short for a
    // visible fall.
    update(0.001);
}

void VehiclePickLevel::_openGarageScreen() {
    // Worked out afresh at each opening, since openDriverPickWindow() clears the alert whether or
    // not a driver is bought.
    _driverButton->_activeAlert(DriverPresets::canBuyDriver());
}

void VehiclePickLevel::openDriverPickWindow() {
    _driverButton->_activeAlert(false);
    processGameEvent(LevelEvents::PICK_DRIVER);
}

void VehiclePickLevel::onExternalWindowWillClose() {
    if (_vehicle) _vehicle->changeDriverGraphic(currentDriverTextureName());  // it may have been the driver picker
    BasicLevel::onExternalWindowWillClose();
}

// Returns true for an event dealt with here. openPlayerWindow() does its work inside the
// condition, and its false passes the event on to the base class.
bool VehiclePickLevel::doGameAction(std::string_view gameEvent, const Value& params) {
    if (gameEvent == LevelEvents::BUY_UPGRADE) {
        openExternalWindow(make<BuyUpgradeWindow>(params["upgradeID"].integer()));
    } else if (gameEvent == LevelEvents::BUY_UPGRADE_CLOSED) {
        // All the signs are refreshed, not just one, as a purchase changes the coins left for the
        // other upgrades.
        refreshCanBuySigns();
    } else if (!openPlayerWindow(gameEvent)) {
        return BasicLevel::doGameAction(gameEvent, params);
    }
    return true;
}

void VehiclePickLevel::refreshCanBuySigns() {
    for (UpgradeInfoButton* button : _upgradeButtons) button->_updateCanUpgradeInfo();
}

void VehiclePickLevel::upgradesEnabled(bool enabled) {
    for (UpgradeInfoButton* button : _upgradeButtons) {
        button->setTouchEnabled(enabled);
        button->setAlpha(enabled ? 1 : 0.8);
    }
}

// The buttons' comings and goings.

void VehiclePickLevel::setBtnsToAnimIn() {
    placeButtons(false);
}

void VehiclePickLevel::setBtnsToAnimOut() {
    placeButtons(true);
}

void VehiclePickLevel::animateBtnsIn(double duration, double spreadDuration, double delay) {
    moveButtons(true, duration, spreadDuration, delay);
}

void VehiclePickLevel::animateBtnsOut(double duration, double spreadDuration, double delay) {
    moveButtons(false, duration, spreadDuration, delay);
}

double VehiclePickLevel::driverButtonY(bool shown) const {
    return shown ? margin : -_driverButton->height();
}

double VehiclePickLevel::upgradeRowY(bool shown) const {
    // Out of view, the row's top lies exactly on the stage's bottom edge. With a stage of 640 and
    // buttons of 90, it moves between 545 and 640.
    return shown ? _area.height - _upgradeButtons.front()->height() - 5 : _area.height;
}

void VehiclePickLevel::placeButtons(bool shown) {
    const auto put = [shown](DisplayObject* button, double y) {
        // A tween still running would otherwise carry the button away from where it is put.
        removeTweens(button);
        button->setY(y);
        button->setAlpha(shown ? 1 : 0);
    };
    put(_driverButton, driverButtonY(shown));
    for (UpgradeInfoButton* button : _upgradeButtons) put(button, upgradeRowY(shown));
}

void VehiclePickLevel::moveButtons(bool shown, double duration, double spreadDuration, double delay) {
    const auto move = [=](DisplayObject* button, double y, double start) {
        removeTweens(button);  // or an entrance that is still waiting would undo a quick exit
        tween(button, duration)
            .delay(start)
            .ease(shown ? easeOut : easeIn)
            .to(Prop::Y, y)
            .to(Prop::Alpha, shown ? 1 : 0);
    };
    move(_driverButton, driverButtonY(shown), delay);
    const double last = static_cast<double>(_upgradeButtons.size() - 1);
    double index = 0;
    for (UpgradeInfoButton* button : _upgradeButtons) {
        // With five buttons, a spread of 0.4 and a delay of 0.1, the starts are 0.1, 0.2, 0.3, 0.4
        // and 0.5 from the left on the way in, and the same from the right on the way out.
        move(button, upgradeRowY(shown), delay + spreadDuration * (shown ? index : last - index) / last);
        ++index;
    }
}

}  // namespace trx
