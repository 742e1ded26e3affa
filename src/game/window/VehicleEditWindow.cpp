/*
 * Makes one shared data object and gives it to both the preview and the editing screen, which is
 * how the two work on the same vehicle. A spawn request from the screen is passed on as a game
 * event, and the window then closes.
 */
#include "game/window/VehicleEditWindow.hpp"

#include "game/display/ui/vehicleEdit/panels/MainEditScreen.hpp"
#include "game/display/ui/vehicleEdit/panels/PartsEditPanel.hpp"
#include "game/display/ui/vehicleEdit/panels/preview/VehiclePreviewPanel.hpp"
#include "kelve/assets/AAssets.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/NineSliceImage.hpp"

namespace trx {

namespace {
constexpr double previewWidth = 350;
constexpr double navigatorWidth = 260;
constexpr double panelHeight = 400;
}  // namespace

void VehicleEditWindow::initialize() {
    // The backdrop spans both columns, 350 + 260 = 610 wide, and is added first so that it lies
    // behind them.
    graphics->addChild(AAssets::getScale9Image("dark"))->setSize(previewWidth + navigatorWidth, panelHeight);
    _sharedData = make<VehicleSharedData>();
    graphics->addChild(make<VehiclePreviewPanel>(_sharedData))->setSize(previewWidth, panelHeight);

    const auto navigator = make<MainEditScreen>(_sharedData);
    navigator->setX(previewWidth);
    navigator->setSize(navigatorWidth, panelHeight);
    navigator->on(PartsEditPanel::SPAWN_VEHICLE).add(this, &VehicleEditWindow::spawnVehicle);
    graphics->addChild(navigator);
    centerGraphics();
}

void VehicleEditWindow::spawnVehicle(const Event& event) {
    processGameEvent(RESET_VEHICLE, true, event.data);
    requestClose();
}

void VehicleEditWindow::onDispose() {
    // Released before the base class disposes of the rest.
    _sharedData.disposeAndReset();
    ExternalWindow::onDispose();
}

}  // namespace trx
