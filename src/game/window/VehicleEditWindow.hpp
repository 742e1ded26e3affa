#pragma once

#include "kelve/window/ExternalWindow.hpp"

#include <memory>

namespace trx {

class VehicleDef;
class VehicleSharedData;

/// The vehicle editor, a developers' tool: a blueprint beside the screens that edit the bank's definitions in place.
class VehicleEditWindow : public ExternalWindow {
public:
    /// The game action that opens it.
    static constexpr const char* VEHICLE_EDIT_WINDOW = "vehicleEditWnd";
    /// The game event that asks the scene to respawn; carries `vehicleID`.
    static constexpr const char* RESET_VEHICLE = "resetVehicle";

    /// It starts on the vehicle list, whichever vehicle the opener is running.
    explicit VehicleEditWindow(const std::shared_ptr<VehicleDef>& /*runningVehicle*/ = nullptr) {}

protected:
    void initialize() override;
    void onDispose() override;

private:
    void spawnVehicle(const Event& event);

    Ref<VehicleSharedData> _sharedData;
};

}  // namespace trx
