/*
 * Runs the drawing cycle that the sprites of bodies, wheels and joints share: remember the
 * definition and the part's id, clear the old drawing, let the subclass draw, then tint the
 * result. The selected, dimmed and texture flags are kept apart from the drawing, so they outlast
 * a redraw.
 */
#include "game/display/ui/vehicleEdit/panels/preview/IVehiclePartSprite.hpp"

#include "game/objects/vehicle/definitions/VehicleDef.hpp"

namespace trx {

void IVehiclePartSprite::setIsDimmed(bool dimmed) {
    _dimmed = dimmed;
    applyStates();
}

void IVehiclePartSprite::setIsSelected(bool selected) {
    _selected = selected;
    applyStates();
}

void IVehiclePartSprite::setTextureVisible(bool visible) {
    _textureVisible = visible;
    applyStates();
}

void IVehiclePartSprite::showPart(const VehiclePartDefinition& part, std::shared_ptr<const VehicleDef> vehicleDef) {
    _vehicleDef = std::move(vehicleDef);
    _objectID = part.objectID;
    clearSprite();
    draw(part, *_vehicleDef);
    applyStates();
}

void IVehiclePartSprite::redraw() {
    if (!_vehicleDef) return;
    // If the id is no longer found, the old drawing stays as it is.
    if (const auto part = findPart(*_vehicleDef, *_objectID)) showPart(*part, _vehicleDef);
}

void IVehiclePartSprite::clearSprite() {
    // The list is emptied as it is walked, so a later applyStates meets no image whose texture is
    // gone.
    for (const auto& image : std::exchange(_drawings, {})) image->texture()->dispose();
    disposeChildren();
}

void IVehiclePartSprite::applyStates() {
    for (const auto& image : _drawings) image->setColor(_selected ? selectedColor : plainColor);
}

void IVehiclePartSprite::addDrawings(const blueprint::Images& images) {
    for (const auto& image : images) _drawings.push_back(addChild(image));
}

void IVehiclePartSprite::onDispose() {
    clearSprite();
    _vehicleDef = nullptr;
    _objectID.reset();
    Sprite::onDispose();
}

}  // namespace trx
