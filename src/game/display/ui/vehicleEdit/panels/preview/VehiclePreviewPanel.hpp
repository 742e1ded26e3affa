#pragma once

#include "game/display/ui/vehicleEdit/panels/VehicleSharedData.hpp"
#include "platform/ui/PanelScreen.hpp"

namespace trx {

class IVehiclePartSprite;

/// The edited vehicle as a blueprint, one point to the unit, on a grid that can be dragged about. It follows the
/// signals of the shared data.
class VehiclePreviewPanel : public ui::PanelScreen {
public:
    using Sprites = std::vector<Ref<IVehiclePartSprite>>;

    explicit VehiclePreviewPanel(Ref<VehicleSharedData> sharedData) : _sharedData(std::move(sharedData)) {}

    /// Adds the sprites of a definition, if it is one, to an empty blueprint.
    void showVehicle(const std::shared_ptr<VehicleDef>& vehicleDef);
    /// Scrolls the vehicle's origin to the middle.
    void center();

    /// Both in drawing order: bodies, then wheels; distance joints, then line joints.
    const Sprites& partSprites() const { return _partSprites; }
    const Sprites& constraintsSprites() const { return _constraintsSprites; }

protected:
    void construct() override;

private:
    void addSwitch(const char* label, bool& state);
    void applySwitches();
    void rebuild(std::shared_ptr<VehicleDef> vehicleDef);
    void onPartChanged(const std::string& objectID);
    void onPartSelected(const std::optional<std::string>& objectID);
    IVehiclePartSprite* spriteOf(const std::optional<std::string>& objectID) const;

    Ref<VehicleSharedData> _sharedData;
    std::shared_ptr<VehicleDef> _currentVehicleDef;
    Ref<Sprite> _vehicleLayer;
    Sprites _partSprites;
    Sprites _constraintsSprites;
    bool _showTexturesState = true;
    bool _showConstraintsState = true;
};

}  // namespace trx
