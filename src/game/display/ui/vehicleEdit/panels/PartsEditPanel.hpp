#pragma once

#include "game/display/ui/vehicleEdit/panels/DrillDownScreen.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

namespace trx {

/// The parts of the chosen vehicle, with buttons that add parts, send the vehicle to the run or drop its edits.
class PartsEditPanel : public DrillDownScreen {
public:
    static constexpr const char* SHOW_PART_EDIT = "showPartEdit";
    /// Bubbles, with the id under VEHICLE_ID.
    static constexpr const char* SPAWN_VEHICLE = "SPAWN_VEHICLE";
    static constexpr const char* VEHICLE_ID = "vehicleID";

    void updateListings(const VehicleDef& vehicleDef);

protected:
    void initialize() override;

private:
    template <class Record>
    using ListOf = VehicleDef::List<Record>& (VehicleDef::*)() const;

    void addHeaderButtons();
    void addPartButtons();
    /// A button that appends a new record to one of the definition's lists and opens it.
    template <class Record>
    void addPartButton(ui::LayoutGroup& row, const char* label, const char* idPrefix, ListOf<Record> list);
    std::string unusedID(std::string_view prefix) const;
    void showPart(std::shared_ptr<VehiclePartDefinition> part);
    void spawn();
    void deleteVehicle();
    void leaveVehicle();
};

}  // namespace trx
