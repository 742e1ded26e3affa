/*
 * Shows the edited vehicle on a sheet of grid paper and keeps it in step with the shared data. A
 * new definition rebuilds all the sprites, a changed part redraws or removes only its own, and a
 * selection marks one sprite and dims the rest. The sprites are children of one layer, whose
 * origin is the middle of the paper, and are also listed by kind, so that the two switches and the
 * search by id can reach them. The lists and the layer have to be changed together.
 */
#include "game/display/ui/vehicleEdit/panels/preview/VehiclePreviewPanel.hpp"

#include "game/display/ui/vehicleEdit/basicEdit/BooleanEditItem.hpp"
#include "game/display/ui/vehicleEdit/panels/preview/GridSprite.hpp"
#include "game/display/ui/vehicleEdit/panels/preview/VehicleConstraintSprite.hpp"
#include "game/display/ui/vehicleEdit/panels/preview/VehiclePartWithShapesSprite.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "platform/ui/Button.hpp"

namespace trx {

namespace {
constexpr int gridSize = 1200;
constexpr double centerSeconds = 0.5;
}  // namespace

void VehiclePreviewPanel::construct() {
    PanelScreen::construct();
    _sharedData->onVehiclePartChanged_Sig.add(this, &VehiclePreviewPanel::onPartChanged);
    _sharedData->onUpdateVehicle_Sig.add(this, &VehiclePreviewPanel::rebuild);
    _sharedData->onVehiclePartSelected_Sig.add(this, &VehiclePreviewPanel::onPartSelected);

    const auto paper = content().addChild(make<Sprite>());
    paper->setClipRect(Rectangle{0, 0, gridSize, gridSize});  // a huge shape must not move the middle
    paper->setTouchable(false);
    paper->addChild(make<GridSprite>(gridSize, gridSize));
    _vehicleLayer = paper->addChild(make<Sprite>());
    _vehicleLayer->setPosition(gridSize / 2, gridSize / 2);

    addSwitch("Show Textures", _showTexturesState);
    addSwitch("Show Constraints", _showConstraintsState);
    header().rightItems().addChild(make<ui::Button>("Center", Callback<>{this, &VehiclePreviewPanel::center}));
    // Builds again from the definition last shown, which picks up changes that no signal
    // announced.
    header().rightItems().addChild(
        make<ui::Button>("Refresh", Callback<>{this, [this] { rebuild(_currentVehicleDef); }}));
}

// The handler keeps `state` by reference and writes to it at every toggle, so it has to be a field
// of the panel and not a local variable.
void VehiclePreviewPanel::addSwitch(const char* label, bool& state) {
    const auto item = header().leftItems().addChild(make<BooleanEditItem>());
    item->setLayout(ui::Layout::row(ui::Alignment::Start, 4).padded({.right = 4}));
    item->setLabelText(label);
    ui::ToggleSwitch& toggle = item->toggleSwitch();
    toggle.setIsSelected(state);
    toggle.changed.add(this, [this, &toggle, &state] {
        state = toggle.isSelected();
        applySwitches();
    });
}

void VehiclePreviewPanel::applySwitches() {
    for (const auto& sprite : _partSprites) sprite->setTextureVisible(_showTexturesState);
    for (const auto& sprite : _constraintsSprites) sprite->setVisible(_showConstraintsState);
}

void VehiclePreviewPanel::center() {
    // The origin is at the centre of the paper, so half of the scroll range brings it to the
    // middle: in a view 400 wide, 1200 units scroll by up to 800, and at 400 the point 600 is in
    // the middle.
    scroller().scrollToPosition(scroller().maxScrollPosition() / 2, centerSeconds);
}

void VehiclePreviewPanel::rebuild(std::shared_ptr<VehicleDef> vehicleDef) {
    // Disposes the sprites through the layer, then drops the lists' references, so that nothing
    // below finds an old sprite.
    _vehicleLayer->disposeChildren();
    _partSprites.clear();
    _constraintsSprites.clear();
    showVehicle(vehicleDef);
}

void VehiclePreviewPanel::showVehicle(const std::shared_ptr<VehicleDef>& vehicleDef) {
    // Kept even when it is null, so that Refresh then leaves the blueprint empty as well.
    _currentVehicleDef = vehicleDef;
    if (!vehicleDef) return;
    const auto addParts = [&](const auto& parts) {
        for (const auto& part : parts) {
            const auto sprite = _vehicleLayer->addChild(make<VehiclePartWithShapesSprite>());
            _partSprites.emplace_back(sprite)->showPart(*part, vehicleDef);
        }
    };
    const auto addJoints = [&](const auto& joints) {
        for (const auto& joint : joints) {
            // Skipped here so that constraintsSprites holds no sprite for a joint without both
            // partners; draw makes the same test again, as a partner may go before a later redraw.
            if (!VehicleConstraintSprite::hasPartners(*joint, *vehicleDef)) continue;
            const auto sprite = _vehicleLayer->addChild(make<VehicleConstraintSprite>());
            _constraintsSprites.emplace_back(sprite)->showPart(*joint, vehicleDef);
        }
    };
    // Later children lie over earlier ones, so the joints stay visible on top of the bodies and
    // wheels.
    addParts(vehicleDef->bodies());
    addParts(vehicleDef->wheels());
    addJoints(vehicleDef->distanceJoints());
    addJoints(vehicleDef->lineJoints());
    // New sprites start out visible and with their textures shown, whatever the switches say.
    applySwitches();
}

IVehiclePartSprite* VehiclePreviewPanel::spriteOf(const std::optional<std::string>& objectID) const {
    for (const Sprites* sprites : {&_partSprites, &_constraintsSprites}) {
        for (const auto& sprite : *sprites) {
            // A listed sprite has had its id since showPart, so an empty `objectID` matches none.
            if (sprite->currentObjectID() == objectID) return sprite;
        }
    }
    return nullptr;
}

void VehiclePreviewPanel::onPartChanged(const std::string& objectID) {
    IVehiclePartSprite* sprite = spriteOf(objectID);
    if (!sprite) return;
    if (_sharedData->vehicleDef && _sharedData->vehicleDef->getPartDefWFromID(objectID)) return sprite->redraw();
    // The sprite is in one of the two lists, and erasing it from the other does nothing. It leaves
    // them before it is disposed, so the switches and the selection cannot reach it afterwards.
    std::erase(_partSprites, sprite);
    std::erase(_constraintsSprites, sprite);
    sprite->dispose();
}

void VehiclePreviewPanel::onPartSelected(const std::optional<std::string>& objectID) {
    // With no selection, or one that has no sprite, nothing is dimmed; otherwise the whole vehicle
    // would fade with no part standing out.
    const bool drawn = spriteOf(objectID) != nullptr;
    for (const Sprites* sprites : {&_partSprites, &_constraintsSprites}) {
        for (const auto& sprite : *sprites) {
            const bool chosen = sprite->currentObjectID() == objectID;
            sprite->setIsDimmed(drawn && !chosen);
            sprite->setIsSelected(chosen);
        }
    }
}

}  // namespace trx
