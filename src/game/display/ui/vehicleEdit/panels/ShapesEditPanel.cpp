/*
 * Edits the shapes of a part through one item per shape. The items are filled from the definitions
 * when the screen opens and turned back into definitions only by save(), so adding, changing or
 * deleting items leaves the part alone until then. _showedShapes holds the items in the order they
 * have on screen, which is also the order in which they are saved. Creation goes through
 * addShapeItem(), for existing and new shapes alike.
 */
#include "game/display/ui/vehicleEdit/panels/ShapesEditPanel.hpp"

#include "game/display/ui/vehicleEdit/panels/PartEditPanel.hpp"
#include "game/display/ui/vehicleEdit/shapeEdit/CircleShapeEditItem.hpp"
#include "game/display/ui/vehicleEdit/shapeEdit/PolygonShapeEditItem.hpp"
#include "game/display/ui/vehicleEdit/shapeEdit/RectangleShapeEditItem.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

namespace trx {

void ShapesEditPanel::construct() {
    PanelScreen::construct();
    content().setLayout(ui::Layout::column(ui::Alignment::Stretch, 10).padded({10, 5, 10, 5}));

    // The row of add buttons stays the last child.
    const auto row = content().addChild(make<ui::LayoutGroup>(ui::Layout::row(ui::Alignment::Center, 10)));
    const auto skin = RenderUtils::getTexture(40, 20, 0xFF0000);
    const auto addButton = [&](const char* label, void (ShapesEditPanel::*handler)()) {
        row->addChild(make<ui::Button>(label, Callback<>{this, handler}))->setSkinTexture(skin);
    };
    addButton("Add circle", &ShapesEditPanel::onAddCircleShapeBtnTriggered);
    addButton("Add rectangle", &ShapesEditPanel::onAddRectangleShapeBtnTriggered);
    addButton("Add polygon", &ShapesEditPanel::onAddPolygonShapeBtnTriggered);
}

void ShapesEditPanel::initialize() {
    // Shared by the back handler and Cancel. Nothing needs undoing, as the part has not been
    // touched.
    const Callback<> leave{this, [this] { dispatchEvent(COMPLETE); }};
    setBackButtonHandler(leave);
    header().leftItems().addChild(make<ui::Button>("Cancel", leave, ui::Button::Style::Back));
    // No part means no Save button, so save() can rely on currentPart.
    if (!panelSharedData->currentPart) return;

    header().setTitle("Edit Shapes [" + panelSharedData->currentPart->objectID + "]");
    header().rightItems().addChild(make<ui::Button>("Save", Callback<>{this, &ShapesEditPanel::save}));
    displayVehicleParts(currentShapedPart());
    if (const auto& style = PartEditPanel::globalStyleProvider()) style(*this);
}

// Null both when there is no part and when the part is of a kind without shapes, such as a joint.
// The callers pass that on to methods that accept null.
VehiclePartDefinitionWithShapes* ShapesEditPanel::currentShapedPart() const {
    return dynamic_cast<VehiclePartDefinitionWithShapes*>(panelSharedData->currentPart.get());
}

template <class Item>
Item& ShapesEditPanel::addShapeItem() {
    // Inserts just above the add buttons. With two items and the button row there are 3 children,
    // so the new item gets index 2 and the row moves to 3.
    const auto item = content().addChildAt(make<Item>(), content().numChildren() - 1);
    item->onDelete_Sig.add(this, &ShapesEditPanel::deleteShapeItem);
    _showedShapes.push_back(item);
    return *item;
}

void ShapesEditPanel::deleteShapeItem(const std::string&, ShapeEditItem& item) {
    // Once out of this list, the item is left out of the next save.
    std::erase(_showedShapes, &item);
    item.dispose();
}

void ShapesEditPanel::onAddCircleShapeBtnTriggered() {
    addShapeItem<CircleShapeEditItem>();
}

void ShapesEditPanel::onAddRectangleShapeBtnTriggered() {
    addShapeItem<RectangleShapeEditItem>();
}

void ShapesEditPanel::onAddPolygonShapeBtnTriggered() {
    addShapeItem<PolygonShapeEditItem>();
}

void ShapesEditPanel::displayVehicleParts(const VehiclePartDefinitionWithShapes* part) {
    if (!part) return;
    // A new shape type needs a branch here: a shape without an item would be lost on save, which
    // rebuilds the list from the items.
    for (const auto& shape : part->shapes) {
        if (const auto* circle = dynamic_cast<const CircleDef*>(shape.get())) {
            addShapeItem<CircleShapeEditItem>().setFrom(*circle);
        } else if (const auto* rectangle = dynamic_cast<const RectangleDef*>(shape.get())) {
            addShapeItem<RectangleShapeEditItem>().setFrom(*rectangle);
        } else if (const auto* polygon = dynamic_cast<const PolygonDef*>(shape.get())) {
            addShapeItem<PolygonShapeEditItem>().setFrom(*polygon);
        }
    }
}

void ShapesEditPanel::saveVehicleParts(VehiclePartDefinitionWithShapes* part) const {
    if (!part) return;
    // Without clearing, the shapes from the items would be appended to the old ones. If all items
    // were deleted, the part ends up with no shapes.
    part->shapes.clear();
    for (const auto& item : _showedShapes) part->addShape(item->toDefinition());
}

void ShapesEditPanel::save() {
    // The part is updated first, so that the stored vehicle and the listeners of the change see
    // the new shapes.
    saveVehicleParts(currentShapedPart());
    panelSharedData->vehicleDef->saveData();
    panelSharedData->dispatchPartChange(panelSharedData->currentPart->objectID);
}

}  // namespace trx
