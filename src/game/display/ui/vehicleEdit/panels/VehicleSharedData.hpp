#pragma once

#include "platform/core/Object.hpp"
#include "platform/core/Signal.hpp"

#include <optional>
#include <string>

namespace trx {

class VehicleDef;
class VehiclePartDefinition;

/// Where the editor's screens and its preview meet; they never call each other.
class VehicleSharedData : public Object {
public:
    /// Null while the vehicle list is shown.
    std::shared_ptr<VehicleDef> vehicleDef;
    std::shared_ptr<VehiclePartDefinition> currentPart;

    void dispatchPartChange(const std::string& objectID) { onVehiclePartChanged_Sig.dispatch(objectID); }
    void dispatchUpdateVehicle(const std::shared_ptr<VehicleDef>& definition) {
        onUpdateVehicle_Sig.dispatch(definition);
    }
    void dispatchPartSelected(const std::optional<std::string>& objectID) {
        onVehiclePartSelected_Sig.dispatch(objectID);
    }

    /// The part with that id was saved or deleted.
    Signal<const std::string&> onVehiclePartChanged_Sig;
    /// The blueprint is to be rebuilt from that definition, or emptied.
    Signal<const std::shared_ptr<VehicleDef>&> onUpdateVehicle_Sig;
    /// The part to highlight, if any.
    Signal<const std::optional<std::string>&> onVehiclePartSelected_Sig;

protected:
    void onDispose() override {
        onVehiclePartChanged_Sig.removeAll();
        onVehiclePartSelected_Sig.removeAll();
        onUpdateVehicle_Sig.removeAll();
    }
};

/// What every screen of the editor has.
class EditorPanel {
public:
    /// The navigator sets it before the screen initialises.
    Ref<VehicleSharedData> panelSharedData;
};

}  // namespace trx
