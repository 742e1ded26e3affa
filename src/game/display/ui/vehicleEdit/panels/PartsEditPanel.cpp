/*
 * Lists the parts of the chosen vehicle and creates new ones. The vehicle is read from
 * panelSharedData, which must hold one before this screen initialises; VehiclesEditPanel sees to
 * that. Picking a row or adding a part stores the record as currentPart and then asks for the part
 * editor with a push event. The header buttons end the screen with COMPLETE, after spawning,
 * deleting or just leaving the vehicle.
 */
#include "game/display/ui/vehicleEdit/panels/PartsEditPanel.hpp"

#include "game/objects/vehicle/definitions/VehicleDefinitionBank.hpp"
#include "platform/core/Random.hpp"
#include "platform/ui/Button.hpp"

namespace trx {

namespace {
constexpr int idNumbers = 999;
constexpr auto buttonRow = ui::Layout::row(ui::Alignment::Center, 10).padded({.top = 5, .bottom = 5});
}  // namespace

void PartsEditPanel::initialize() {
    setLayout(layout().padded({.bottom = 5}));
    addHeaderButtons();
    addPartButtons();
    updateListings(*panelSharedData->vehicleDef);
    addList();
}

void PartsEditPanel::addHeaderButtons() {
    const std::string spawnLabel = "Spawn [" + panelSharedData->vehicleDef->vehicleUniqueID() + "]";
    header().leftItems().addChild(
        make<ui::Button>("Back", Callback<>{this, &PartsEditPanel::leaveVehicle}, ui::Button::Style::Back));
    header().setCenterItem(make<ui::Button>(spawnLabel, Callback<>{this, &PartsEditPanel::spawn}));
    header().rightItems().addChild(make<ui::Button>("Delete", Callback<>{this, &PartsEditPanel::deleteVehicle}));
}

// Each button pairs an id prefix with the accessor of the list that takes the new record. The
// exhaust has no button, as it is a single part and not a list.
void PartsEditPanel::addPartButtons() {
    ui::LayoutGroup& first = *addChild(make<ui::LayoutGroup>(buttonRow));
    addPartButton(first, "+Body", "BODY_", &VehicleDef::bodies);
    addPartButton(first, "+Wheel", "WHEEL_", &VehicleDef::wheels);
    addPartButton(first, "+Line J.", "LINE_J_", &VehicleDef::lineJoints);
    addPartButton(first, "+Dist.J.", "DIST_J_", &VehicleDef::distanceJoints);
    ui::LayoutGroup& second = *addChild(make<ui::LayoutGroup>(buttonRow));
    addPartButton(second, "+Pivot J.", "PIVOT_J_", &VehicleDef::pivotJoints);
    addPartButton(second, "+Angle J.", "ANGLE_J_", &VehicleDef::angleJoints);
    addPartButton(second, "+Weld J.", "WELD_J_", &VehicleDef::weldJoints);
    addPartButton(second, "+Motor J.", "MOTOR_J_", &VehicleDef::motorJoints);
}

template <class Record>
void PartsEditPanel::addPartButton(ui::LayoutGroup& row, const char* label, const char* idPrefix, ListOf<Record> list) {
    // The lambda keeps the accessor, not the list, so both vehicle and list are looked up at the
    // time of the click.
    row.addChild(make<ui::Button>(label))->triggered.add(this, [this, idPrefix, list] {
        VehicleDef& vehicle = *panelSharedData->vehicleDef;
        const auto part = std::make_shared<Record>();
        part->objectID = unusedID(idPrefix);
        (vehicle.*list)().push_back(part);
        // A joint has no partners yet, so there is nothing to draw; it is stored with the next save.
        if constexpr (std::is_base_of_v<VehiclePartDefinitionWithShapes, Record>) {
            // Wheels start with a circle and bodies with a rectangle. The shape is added before
            // saveData() so that the stored part and the redrawn blueprint include it.
            part->addShape(
                std::make_shared<std::conditional_t<std::is_same_v<Record, WheelDef>, CircleDef, RectangleDef>>());
            vehicle.saveData();
            panelSharedData->dispatchUpdateVehicle(panelSharedData->vehicleDef);
        }
        showPart(part);
    });
}

std::string PartsEditPanel::unusedID(std::string_view prefix) const {
    // The range widens after each round of misses, so this ends even when all of its numbers are taken.
    for (int attempt = 0;; ++attempt) {
        // Attempts 0 to 9989 draw from 999 numbers; at attempt 9990 the division gives 1 and the
        // range grows to 1998.
        const int range = idNumbers * (1 + attempt / (10 * idNumbers));
        std::string id = std::string(prefix) + toText(std::floor(randomUnit() * range));
        if (!panelSharedData->vehicleDef->getPartDefWFromID(id)) return id;
    }
}

void PartsEditPanel::updateListings(const VehicleDef& vehicleDef) {
    std::vector<Row> rows;
    // A row opens its own record, since ids are free text and two parts may share one.
    const auto addRow = [&](std::string label, std::shared_ptr<VehiclePartDefinition> part) {
        // The captured shared pointer keeps the record alive for as long as its row exists.
        rows.push_back({std::move(label), {this, [this, part] { showPart(part); }}});
    };
    // Generic because every list holds a different record type; each pointer converts to the
    // common base in addRow.
    const auto addRows = [&](const char* tag, const auto& parts) {
        for (const auto& part : parts) addRow(tag + part->objectID, part);
    };
    addRows("[Body] ", vehicleDef.bodies());
    addRows("[Wheel] ", vehicleDef.wheels());
    addRows("[DistanceJoint] ", vehicleDef.distanceJoints());
    addRows("[LineJoint] ", vehicleDef.lineJoints());
    addRows("[PivotJoint] ", vehicleDef.pivotJoints());
    addRows("[WeldJoint] ", vehicleDef.weldJoints());
    addRows("[AngleJoint] ", vehicleDef.angleJoints());
    addRows("[MotorJoint] ", vehicleDef.motorJoints());
    // The exhaust may be absent, and its label carries no id.
    if (vehicleDef.exhaust()) addRow("[Exhaust]", vehicleDef.exhaust());
    setRows(std::move(rows));
}

void PartsEditPanel::showPart(std::shared_ptr<VehiclePartDefinition> part) {
    // Must be set before the push event, because the part editor reads currentPart when it
    // initialises.
    panelSharedData->currentPart = std::move(part);
    dispatchPushEvent(SHOW_PART_EDIT);
}

void PartsEditPanel::spawn() {
    // Only the id travels with the event, not the definition.
    dispatchEvent(SPAWN_VEHICLE, true, Value::map({{VEHICLE_ID, panelSharedData->vehicleDef->vehicleUniqueID()}}));
    dispatchEvent(COMPLETE);
}

void PartsEditPanel::deleteVehicle() {
    // Has to precede leaveVehicle(), which clears the vehicleDef that the id is read from.
    VehicleDefinitionBank::getInstance().deleteVehicle(panelSharedData->vehicleDef->vehicleUniqueID());
    leaveVehicle();
}

void PartsEditPanel::leaveVehicle() {
    panelSharedData->vehicleDef = nullptr;
    // Null tells the listeners to empty the blueprint.
    panelSharedData->dispatchUpdateVehicle(nullptr);
    dispatchEvent(COMPLETE);
}

}  // namespace trx
