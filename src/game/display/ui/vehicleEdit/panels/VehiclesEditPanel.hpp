#pragma once

#include "game/display/ui/vehicleEdit/panels/DrillDownScreen.hpp"

namespace trx {

/// The editor's first screen: the ids of the definition bank.
class VehiclesEditPanel : public DrillDownScreen {
public:
    static constexpr const char* SHOW_VEHICLE_EDIT = "showVehicleEdit";

    void updateListings();

protected:
    void initialize() override;

private:
    void chooseVehicle(const std::string& id);
    void close();
};

}  // namespace trx
