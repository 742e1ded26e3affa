/*
 * Lists the vehicle ids of the definition bank and, when one is picked, publishes its definition
 * through the shared data before asking for the parts screen.
 */
#include "game/display/ui/vehicleEdit/panels/VehiclesEditPanel.hpp"

#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "kelve/events/GameEvent.hpp"
#include "platform/ui/Button.hpp"

namespace trx {

void VehiclesEditPanel::initialize() {
    header().setTitle("Vehicles");
    header().rightItems().addChild(make<ui::Button>("Close", Callback<>{this, &VehiclesEditPanel::close}));
    updateListings();
    addList();
}

void VehiclesEditPanel::updateListings() {
    std::vector<Row> rows;
    for (const std::string& id : VehicleDefinitionBank::getInstance().vehicles()) {
        rows.push_back({id, {this, [this, id] { chooseVehicle(id); }}});
    }
    setRows(std::move(rows));
}

void VehiclesEditPanel::chooseVehicle(const std::string& id) {
    VehicleSharedData& shared = *panelSharedData;
    shared.vehicleDef = VehicleDefinitionBank::getInstance().getExistingVehicleDef(id);
    // An id without a definition opens nothing, since the parts screen dereferences vehicleDef as
    // it initialises.
    if (!shared.vehicleDef) return;
    shared.dispatchUpdateVehicle(shared.vehicleDef);
    // Drops the part left over from a vehicle edited earlier.
    shared.currentPart = nullptr;
    dispatchPushEvent(SHOW_VEHICLE_EDIT);
}

void VehiclesEditPanel::close() {
    dispatchEvent(GameEvent::GAME_EVENT, true, Value::map({{GameEvent::TYPE_KEY, GameEvent::CLOSE_WINDOW}}));
}

}  // namespace trx
