/*
 * Draws a body or a wheel at its position: first the outlines of its shapes, then the texture, if
 * it has one, over them. A part of another kind leaves the sprite empty.
 */
#include "game/display/ui/vehicleEdit/panels/preview/VehiclePartWithShapesSprite.hpp"

#include "game/objects/vehicle/definitions/VehicleDef.hpp"
#include "kelve/assets/AAssets.hpp"

namespace trx {

std::shared_ptr<VehiclePartDefinition> VehiclePartWithShapesSprite::findPart(const VehicleDef& vehicleDef,
                                                                             std::string_view id) const {
    return vehicleDef.getPartDefWithShapeFromID(id);
}

void VehiclePartWithShapesSprite::draw(const VehiclePartDefinition& anyPart, const VehicleDef&) {
    const auto* part = dynamic_cast<const VehiclePartDefinitionWithShapes*>(&anyPart);
    if (!part) return;
    setPosition(part->position);
    for (const auto& shape : part->shapes) addDrawings(blueprint::shape(*shape));

    Texture* texture = part->textureName.empty() ? nullptr : AAssets::getTexture(part->textureName);
    if (!texture) return;
    // Added directly and not through addDrawings, since the texture comes from the assets:
    // clearSprite must not dispose it, and the selection must not tint it.
    _picture = addChild(make<Image>(texture));
    _picture->setPosition(part->textureOffset);
    if (part->centerTexture) _picture->setPivot(half(texture->width()), half(texture->height()));
}

void VehiclePartWithShapesSprite::applyStates() {
    IVehiclePartSprite::applyStates();
    setAlpha(isDimmed() ? dimmedAlpha : 1);
    // There is no picture when the part names no texture or the assets have none of that name.
    if (_picture) _picture->setVisible(textureVisible());
}

}  // namespace trx
