/*
 * Plays the title's background scene. initializeLevel builds the landscape, the vehicle and the
 * particles as a run does, but connects no rules and forces the motor rate. Each update points the
 * terrain and the camera at the vehicle before the base update, then moves the title on until its
 * swing is done.
 */
#include "game/level/MainScreenLevel.hpp"

#include "game/display/LayerGroups.hpp"
#include "game/display/ui/Fitting.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/QuarterCosineTerrainSettings.hpp"
#include "game/objects/vehicle/Vehicle.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/scene/Camera.hpp"

#include <limits>

namespace trx {

namespace {

constexpr Point spawnPoint{1300, -600};
constexpr Point lookAhead{150, -50};
constexpr Rectangle cameraBounds{0, -2000, std::numeric_limits<int>::max(), 4000};
constexpr double cruisingMotorRate = 10;

constexpr double titleTravel = 500;
constexpr double titleTop = 15;

/// From 0 to 1, swinging past the end, back, and past it once more.
double swing(double t) {
    // The factors sum to 1, so t = 1 lands exactly on the end. At 0.2 the value is about 1.34, and
    // at 0.5 it has fallen back to about 0.81.
    return t * (20 + t * (-100 + t * (200 + t * (-175 + t * 56))));
}

}  // namespace

MainScreenLevel::MainScreenLevel(ALevelScreen* parentScreen)
    : TrackLevel(parentScreen,
                 std::make_shared<QuarterCosineTerrainSettings>(QuarterCosineTerrainSettings::MAIN_SCREEN),
                 spawnPoint) {}

void MainScreenLevel::initializeLevel() {
    addLandscape();
    camera().setUp(spawnPoint + Point{0, lookAhead.y}, cameraBounds);
    initVehicle();
    addParticles();

    _title = addChild(imageOf("title"));
    _titleRestX = half(Stage::getInstance().stageWidth() - _title->width());
    _title->setPosition(_titleRestX, titleTop);
    _titleFlash = make<ColorMatrixFilter>();
    _title->setFilter(_titleFlash);
}

void MainScreenLevel::initVehicle() {
    addVehicle(LayerGroups::PARALLAX_BACKGROUND);
    _vehicle->forcedWheelMotorRate = cruisingMotorRate;
    _vehicle->useForcedWheelMotorRate = true;
}

void MainScreenLevel::update(double timeDelta) {
    updateParticles();
    _terrain->cameraPosition = _vehicle->objectPosition();
    camera().setTarget(_vehicle->objectPosition() + lookAhead);
    TrackLevel::update(timeDelta);
    // With a total of 100 the title is updated for counts 0 to 100, which is 101 times. The last
    // one sets it at rest, removes the filter and leaves the count at 101, so this test then fails
    // for good.
    if (m_currentTime <= m_totalTime) o_updateLogo();
}

void MainScreenLevel::o_updateLogo() {
    // Runs from 1 to 0 and turns negative when the swing overshoots: at -0.34 the title stands
    // about 170 to the right of its rest. The flash below takes the absolute value, so it
    // brightens on either side.
    const double wayLeft = 1 - swing(static_cast<double>(m_currentTime) / m_totalTime);
    _title->setX(_titleRestX - titleTravel * wayLeft);
    _title->setSkewX(0.5 * wayLeft);
    _titleFlash->reset();
    _titleFlash->adjustContrast(1.5 * std::abs(wayLeft));
    _titleFlash->adjustBrightness(0.9 * std::abs(wayLeft));
    if (m_currentTime++ == m_totalTime) _title->setFilter(nullptr);
}

}  // namespace trx
