/*
 * Registers the editor's panels as screens, and the events that lead from vehicles to parts, to
 * one part and on to its shapes. Each screen is given as a factory, and the panels made get the
 * same shared data.
 */
#include "game/display/ui/vehicleEdit/panels/MainEditScreen.hpp"

#include "game/display/ui/vehicleEdit/panels/PartEditPanel.hpp"
#include "game/display/ui/vehicleEdit/panels/PartsEditPanel.hpp"
#include "game/display/ui/vehicleEdit/panels/ShapesEditPanel.hpp"
#include "game/display/ui/vehicleEdit/panels/VehiclesEditPanel.hpp"

namespace trx {

template <class Panel>
void MainEditScreen::addPanel(const char* id, std::map<std::string, std::string> pushEvents) {
    // The shared data is captured at registration, so _sharedData has to be set before
    // initialize() runs.
    const auto makePanel = [shared = _sharedData] {
        auto panel = make<Panel>();
        // make() has run construct() by now, so a panel cannot use the shared data there.
        panel->panelSharedData = shared;
        return panel;
    };
    addScreen(id, {makePanel, std::move(pushEvents)});
}

void MainEditScreen::initialize() {
    addPanel<VehiclesEditPanel>(VEHICLE_EDIT, {{VehiclesEditPanel::SHOW_VEHICLE_EDIT, PARTS_MENU}});
    addPanel<PartsEditPanel>(PARTS_MENU, {{PartsEditPanel::SHOW_PART_EDIT, PART_EDIT}});
    addPanel<PartEditPanel>(PART_EDIT, {{PartEditPanel::SHAPE_EDIT, SHAPE_EDIT}});
    addPanel<ShapesEditPanel>(SHAPE_EDIT, {});
    setRootScreen(VEHICLE_EDIT);
}

}  // namespace trx
