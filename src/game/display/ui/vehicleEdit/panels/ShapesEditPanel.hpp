#pragma once

#include "game/display/ui/vehicleEdit/panels/VehicleSharedData.hpp"
#include "platform/ui/PanelScreen.hpp"

namespace trx {

class ShapeEditItem;
class VehiclePartDefinitionWithShapes;

/// The collision shapes of the current body or wheel. Only Save changes the part, and it replaces all of them.
class ShapesEditPanel : public ui::PanelScreen, public EditorPanel {
public:
    /// Both do nothing for null.
    void displayVehicleParts(const VehiclePartDefinitionWithShapes* part);
    void saveVehicleParts(VehiclePartDefinitionWithShapes* part) const;

    void onAddCircleShapeBtnTriggered();
    void onAddRectangleShapeBtnTriggered();
    void onAddPolygonShapeBtnTriggered();

protected:
    void construct() override;
    void initialize() override;

private:
    VehiclePartDefinitionWithShapes* currentShapedPart() const;
    template <class Item>
    Item& addShapeItem();
    void deleteShapeItem(const std::string& propertyID, ShapeEditItem& item);
    void save();

    std::vector<Ref<ShapeEditItem>> _showedShapes;
};

}  // namespace trx
