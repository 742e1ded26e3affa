/*
 * Ties the frame rate, the physics stepping and the swaying grass to whether play is going on.
 * Starting the level and closing a window call updateGameFps with true, opening one calls it with
 * false, and each hook then hands over to ALevel. It also turns three game events into windows on
 * behalf of its subclasses.
 */
#include "game/level/BasicLevel.hpp"

#include "game/gameData/UserData.hpp"
#include "game/objects/terrain/QuarterCosineTerrain.hpp"
#include "game/objects/terrain/grass/MovingGrass.hpp"
#include "game/window/FrameworkWindows.hpp"
#include "game/window/VehicleEditWindow.hpp"
#include "kelve/Game.hpp"
#include "kelve/physics/FRIMPhysics.hpp"
#include "platform/runtime/FrameLoop.hpp"

namespace trx {

namespace {

constexpr int fullFrameRate = 60;

std::string frameRateSetting() {
    AUserData* user = Game::userData();
    return user ? user->graphicSettingsData().text(UserData::FPS_SETTING_PROP) : "";
}

// A setting that matches neither of the two named rates, FPS_FRIM among them, runs at 60.
int frameRateFor(std::string_view setting) {
    if (setting == UserData::FPS_30) return 30;
    if (setting == UserData::FPS_40) return 40;
    return fullFrameRate;
}

}  // namespace

void BasicLevel::startLevel() {
    updateGameFps(true);
    ALevel::startLevel();
}

void BasicLevel::onExternalWindowWillOpen() {
    updateGameFps(false);
    ALevel::onExternalWindowWillOpen();
}

void BasicLevel::onExternalWindowWillClose() {
    updateGameFps(true);
    ALevel::onExternalWindowWillClose();
}

void BasicLevel::onPlayingChange(bool playing) {
    if (_terrain && _terrain->movingGrass()) _terrain->movingGrass()->setAnimationEnabled(playing);
    ALevel::onPlayingChange(playing);
}

void BasicLevel::updateGameFps(bool playing) {
    const std::string setting = frameRateSetting();
    const int rate = playing ? frameRateFor(setting) : fullFrameRate;
    FrameLoop::getInstance().setFrameRate(rate);
    // With a window open only the frame loop changes, and the physics keeps its last settings. The
    // setting is read afresh on each call, so a change made in a window takes effect when that
    // window closes.
    if (!playing || !_physics) return;
    _physics->updateNonFrimTargetFps(rate);
    _physics->setUseFRIM(setting == UserData::FPS_FRIM);
}

bool BasicLevel::openPlayerWindow(std::string_view gameEvent) {
    if (gameEvent == GameEvent::SHOW_ACHIEVEMENTS_WINDOW) {
        openExternalWindow(AchWindow::forGame());
    } else if (gameEvent == GameEvent::SHOW_UPGRADES_WINDOW) {
        openExternalWindow(UpgrWindow::forGame());
    } else if (gameEvent == VehicleEditWindow::VEHICLE_EDIT_WINDOW) {
        openExternalWindow(make<VehicleEditWindow>());
    } else {
        return false;
    }
    return true;
}

}  // namespace trx
