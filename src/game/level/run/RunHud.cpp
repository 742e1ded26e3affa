/*
 * Builds what the player sees over a run and keeps it current. construct() lays out pedals,
 * buttons, gauges and warnings on one layer, with the messages above it. watch() ties the fuel
 * displays to a tank, and update() then has to be called once a frame to advance gauges and
 * messages. Distances come in as world units and are shown in whole meters. The turbo button does
 * not act itself but raises turboRequested.
 */
#include "game/level/run/RunHud.hpp"

#include "game/controls/ControlButton.hpp"
#include "game/display/EmptyImage.hpp"
#include "game/display/advancedFont/GFont.hpp"
#include "game/display/advancedFont/textfield/MTextField.hpp"
#include "game/display/hud/ComboMessage.hpp"
#include "game/display/hud/FuelTankView.hpp"
#include "game/display/hud/ProgressBarIcon.hpp"
#include "game/display/hud/RecordView.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/display/ui/button/ButtonFactory.hpp"
#include "game/display/ui/currency/RotatingCurrencyDisplay.hpp"
#include "game/display/ui/progress/ProgressBarAdvanced.hpp"
#include "game/gameSetup/turbo/TurboMode.hpp"
#include "game/level/LevelStats.hpp"
#include "game/level/run/Milestones.hpp"
#include "game/level/run/TiltHints.hpp"
#include "game/objects/vehicle/parts/FuelTank.hpp"
#include "game/objects/vehicle/parts/GasDetector.hpp"
#include "game/window/VehicleEditWindow.hpp"
#include "kelve/assets/AAssets.hpp"
#include "kelve/display/button/Button.hpp"
#include "kelve/events/GameEvent.hpp"
#include "kelve/utils/DisplayItems.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Stage.hpp"

#include <fmt/core.h>

namespace trx {

namespace {

constexpr double margin = 10;
constexpr double pedalWidth = 200;
constexpr double rowHeight = 36;  // of the gauges in the top left corner
constexpr int canAnnouncedFromMeters = 70;
constexpr int milestoneFrames = 200;

Ref<Sprite> turboButtonFace() {
    auto face = make<Sprite>();
    const auto icon = face->addChild(imageOf("ico_nitro"));
    // Scaled before the caption is placed, since the caption's position is taken from the icon's
    // resulting size.
    icon->setScale(0.8);
    const auto caption = face->addChild(GFont::_getFontStyleLargeWhite(22));
    caption->_setText("TURBO!");
    place(*caption, anchor::left, {icon->width() - 4, icon->height() / 2});
    return face;
}

}  // namespace

void RunHud::construct() {
    Sprite::construct();
    _area = Stage::getInstance().area();
    _instruments = addChild(make<Sprite>());
    // The pedals go in first: they are as high as the stage, and what is added later must lie
    // above them to be seen and touched.
    _gas = addPedal(Side::Right, "rightBtn", "right", "controls_arrow_gas");
    _brake = addPedal(Side::Left, "leftBtn", "left", "controls_arrow_brake");
    if (_options.tiltHints) _tiltHints = _instruments->addChild(make<TiltHints>());
    addButtons();
    addGauges();
    addFuelWarnings();

    // Far enough apart for all to show at once, swollen.
    const Point middle = _area.center();
    _recordMessage = addMessage({middle.x, middle.y - 100});
    // The order must match the values of StuntFamily, which messageOf() uses as the index.
    _stuntMessages = {addMessage({130, middle.y + 20}), addMessage({_area.width - 240, middle.y + 20}),
                      addMessage({middle.x, _area.height - 135})};
}

void RunHud::onDispose() {
    // Only the pedals' views are on the display list, so the controls themselves are disposed
    // here.
    _gas->dispose();
    _brake->dispose();
    Sprite::onDispose();
}

Ref<ControlButton> RunHud::addPedal(Side side, const char* name, const char* action, const char* iconName) {
    const auto view = _instruments->addChild(make<ControlButtonView>(Rectangle{0, 0, pedalWidth, _area.height}));
    view->setIcon(imageOf(iconName));
    if (side == Side::Left) {
        place(*view->icon(), anchor::bottomLeft, {margin, _area.height - margin});
    } else {
        view->setX(_area.width - pedalWidth);
        // The icon's place is relative to its view, which has just been moved. On a stage 1000
        // wide the view starts at 800 and the icon's right edge is at 190 in it, which is 990 on
        // the stage.
        place(*view->icon(), anchor::bottomRight, {pedalWidth - margin, _area.height - margin});
    }
    return make<ControlButton>(name, view, VirtualButtonParams{action, _options.controlsChannel});
}

void RunHud::addButtons() {
    const auto pause = _instruments->addChild(
        ButtonFactory::withIcon(ButtonFactory::SMALL, "btn_ico_options", GameEvent::SHOW_OPTIONS_WINDOW));
    place(*pause, anchor::topRight, {_area.width - margin, margin});

    if (_options.vehicleEditor) {
        const auto edit = _instruments->addChild(
            ButtonFactory::create(ButtonFactory::SMALLEST, nullptr, VehicleEditWindow::VEHICLE_EDIT_WINDOW));
        // Lined up from the pause button's left edge, so that one has to be in position already.
        place(*edit, anchor::topRight, {pause->x() - margin, margin});
    }
    if (_options.turbo) {
        _turboButton = ButtonFactory::create(ButtonFactory::MEDIUM, turboButtonFace());
        _turboButton->setReleaseCallback({this, [this] { turboRequested.dispatch(); }});
        _turboButton->name = "turboBtn";
        // Hidden until update() finds the turbo ready.
        _turboButton->setVisible(false);
        place(*_instruments->addChild(_turboButton), anchor::topRight,
              {_area.width - margin, _area.center().y + margin});
    }
}

void RunHud::addGauges() {
    // Gives the middle of a row, counted from 0 at the top: 25, 61, 97 and so on. Each gauge takes
    // the next row, so the coins stand at 97 without the turbo gauge and at 133 with it.
    const auto rowMiddle = [](int row) { return margin + rowHeight * (row + 0.5) - 3; };
    int row = 0;

    _recordView = _instruments->addChild(make<RecordView>());
    _recordView->setPosition(margin + 1, rowMiddle(row++));

    _fuelGauge = _instruments->addChild(make<FuelTankView>());
    _fuelGauge->setSpacing(0);
    _fuelGauge->setIconScale(0.4);
    _fuelGauge->setIconTextureName("ico_gas");
    _fuelGauge->setPosition(margin, rowMiddle(row++));

    // Comes after the fuel gauge is placed, because the turbo bar is lined up with the one above.
    if (_options.turbo) addTurboGauge(rowMiddle(row++));

    const auto coins = _instruments->addChild(make<RotatingCurrencyDisplay>());
    place(*coins, anchor::left, {margin + 2, rowMiddle(row)});

    // The brake pedal reaches up beneath them.
    for (DisplayObject* gauge : DisplayItems{_recordView, _fuelGauge, coins}) gauge->setTouchable(false);
}

void RunHud::addTurboGauge(double y) {
    _turboGauge = _instruments->addChild(make<ProgressBarIcon>());
    _turboGauge->setTouchable(false);
    ProgressBarAdvanced& bar = _turboGauge->progressBar();
    bar.progressImg->setTexture(AAssets::getTexture("progress_nitro"));
    bar.progressImg2->setTexture(AAssets::getTexture("progress_nitro2"));
    bar.progressFlare->setTexture(AAssets::getTexture("progress_nitro_particle"));
    bar.progressFlare2->setTexture(AAssets::getTexture("progress_nitro_particle2"));
    bar.setProgress(0);
    _turboGauge->setSpacing(4);
    _turboGauge->setIconScale(0.55);
    _turboGauge->setIconTextureName("ico_nitro");
    // Both bars start at the same x although their icons differ in width. With the fuel gauge at
    // 10, its bar at 40 inside it and this bar at 52, the gauge goes to -2 and both bars start at
    // 50. The bar's own x is read last, once spacing and icon are set.
    _turboGauge->setPosition(_fuelGauge->x() + _fuelGauge->progressBar().x() - bar.x(), y);  // bar under bar
}

void RunHud::addFuelWarnings() {
    _fuelWarning = _instruments->addChild(imageOf("ico_gas_low"));
    // Puts the pivot in the middle, so that the pulse swells the sign evenly around its place.
    _fuelWarning->alignPivot();
    _fuelWarning->setPosition(_area.center().x, _area.height - 55);
    // Kept as a member because pulseFuelWarning() changes its tint on each call.
    _fuelWarningTint = make<ColorMatrixFilter>();
    _fuelWarning->setFilter(_fuelWarningTint);
    _fuelWarning->setTouchable(false);

    _gasSign = _instruments->addChild(make<GasDetector>());
    place(*_gasSign, anchor::bottomRight, {_area.width - margin, _area.center().y - 3 * margin});
    _gasSign->setTouchable(false);
}

Ref<ComboMessage> RunHud::addMessage(Point center) {
    auto message = addChild(make<ComboMessage>());
    message->setPosition(center);
    return message;
}

// Hands the gauge and both warnings to the tank. The HUD does not switch the warnings on or off
// itself; showFuelOutlook() just reads whether they are visible.
void RunHud::watch(FuelTank& tank) {
    tank.setFuelTankView(_fuelGauge);
    tank.fuelWarning(_fuelWarning, _gasSign);
}

void RunHud::update(const VehiclePose& pose, const TurboMode& turbo) {
    if (_tiltHints) _tiltHints->update(pose);
    // The gauge and the button are made under the same option, so this one check covers both.
    if (_turboGauge) {
        _turboGauge->_update();
        _turboGauge->progressBar().setProgress(turbo.level());
        if (turbo._isActivated) _turboGauge->progressBar()._fastConsume();
        _turboButton->setVisible(turbo._isReadyToUse);
    }
    // The messages are advanced every frame, whether or not anything has been announced.
    _recordMessage->_update();
    for (ComboMessage* message : _stuntMessages) message->_update();
    _fuelGauge->_update();
}

void RunHud::showFuelOutlook(double distanceToCan) {
    // The pulse moves on by one step per call and only while the sign is visible, so its speed
    // follows the frame rate.
    if (_fuelWarning->visible()) pulseFuelWarning();
    const int meters = LevelStats::wholeMeters(distanceToCan);
    if (_gasSign->visible()) _gasSign->_setGasDistance(meters);
    // Decided anew on each call, so the distance goes away again if the can gets further off: it
    // shows at 70 meters and not at 71.
    _fuelGauge->_showGassDistanceView(meters <= canAnnouncedFromMeters);
    if (meters <= canAnnouncedFromMeters) _fuelGauge->_setGassDistanceView(meters);
}

void RunHud::pulseFuelWarning() {
    _fuelWarningPhase += 0.06;
    // The remainder keeps the angle within half a wave, where the sine is not negative, so the
    // sign swells and shrinks back without dipping below its own size. At 0.06 a call, one pulse
    // takes about 52 calls and peaks at half tint and 1.3 times the size.
    const double pulse = std::sin(std::fmod(_fuelWarningPhase, 3.14));
    // Each tint is applied on top of what the filter holds, so without the reset the red would
    // build up from frame to frame.
    _fuelWarningTint->reset();
    _fuelWarningTint->tint(0xFF0000, pulse * 0.5);
    _fuelWarning->setScale(1 + pulse * 0.3);
}

void RunHud::showDistance(const Milestones& milestones) {
    _recordView->_bestWaypoints(LevelStats::wholeMeters(milestones.furthest()),
                                LevelStats::wholeMeters(milestones.next()));
    // The best includes the current run, so it climbs along with the distance once the old best is
    // passed.
    _recordView->_newRecord(LevelStats::wholeMeters(milestones.best()));
}

ComboMessage& RunHud::messageOf(StuntFamily family) const {
    return *_stuntMessages[static_cast<std::size_t>(family)];
}

void RunHud::announceStunt(const StuntPayment& stunt) {
    // A count of 3 and the name Flip read as 3x Flip, with the total passed separately. No number
    // of frames is given, unlike for a milestone; closeStunt() hides the message of that family.
    messageOf(stunt.family)._showMessage(fmt::format("{}x {}<br>", stunt.count, stunt.name), stunt.total);
}

void RunHud::closeStunt(StuntFamily family) {
    messageOf(family)._hide();
}

void RunHud::announceMilestone(int distance, int coins) {
    _recordMessage->_showMessage(fmt::format("{}m Completed!", LevelStats::wholeMeters(distance)), coins,
                                 milestoneFrames);
}

void RunHud::announceRecord() {
    // Uses the same message as the milestones, but without coins, as a record pays none by itself.
    _recordMessage->_showMessage("New Record!");
}

}  // namespace trx
