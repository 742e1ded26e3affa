/*
 * Holds the state of a stack navigator that reaches the editor's screens by string id, and keeps
 * the one VehicleSharedData object through which those screens exchange the chosen vehicle, the
 * current part and change notices.
 */
#pragma once

#include "game/display/ui/vehicleEdit/panels/VehicleSharedData.hpp"
#include "platform/ui/StackScreenNavigator.hpp"

namespace trx {

/// The editor's navigator: vehicle list, part list, part editor, shapes editor.
class MainEditScreen : public ui::StackScreenNavigator {
public:
    static constexpr const char* VEHICLE_EDIT = "vehicleEdit";
    static constexpr const char* PARTS_MENU = "partsMenu";
    static constexpr const char* PART_EDIT = "partEdit";
    static constexpr const char* SHAPE_EDIT = "shapeEdit";

    explicit MainEditScreen(Ref<VehicleSharedData> sharedData) : _sharedData(std::move(sharedData)) {}

protected:
    void initialize() override;

private:
    template <class Panel>
    void addPanel(const char* id, std::map<std::string, std::string> pushEvents);

    // This Ref keeps the shared object alive for as long as the navigator exists.
    Ref<VehicleSharedData> _sharedData;
};

}  // namespace trx
