/*
 * Draws a joint between two parts as a ring or a bar with a cross on either anchor. The base class
 * calls draw after clearing the sprite and applyStates after drawing, and the crosses are kept in
 * a list of their own because they are coloured differently from the ring or bar.
 */
#include "game/display/ui/vehicleEdit/panels/preview/VehicleConstraintSprite.hpp"

#include "game/display/ui/vehicleEdit/panels/preview/CrossImage.hpp"
#include "game/objects/vehicle/definitions/VehicleDef.hpp"

namespace trx {

namespace {
constexpr double plainAlpha = 0.9;
constexpr Color selectedCrossColor = 0;

blueprint::Images drawingOf(const AnchoredJointDef& joint) {
    if (const auto* distance = dynamic_cast<const DistanceJointDef*>(&joint)) {
        return blueprint::ring(distance->jointMin, distance->jointMax);
    }
    if (const auto* line = dynamic_cast<const LineJointDef*>(&joint)) {
        // The direction's length does not matter, only its angle: (0, 5) gives a quarter turn,
        // just as (0, 1) does.
        return blueprint::bar(line->jointMin, line->jointMax, std::atan2(line->direction.y, line->direction.x));
    }
    return {};
}
}  // namespace

bool VehicleConstraintSprite::hasPartners(const ConstraintPartDefinition& joint, const VehicleDef& vehicleDef) {
    // An empty id means no partner, even beside a part whose own id was emptied.
    const auto exists = [&](const std::string& id) { return !id.empty() && vehicleDef.getPartDefWithShapeFromID(id); };
    return exists(joint.joinedObject1ID) && exists(joint.joinedObject2ID);
}

std::shared_ptr<VehiclePartDefinition> VehicleConstraintSprite::findPart(const VehicleDef& vehicleDef,
                                                                         std::string_view id) const {
    return vehicleDef.getPartDefWFromID(id);
}

void VehicleConstraintSprite::draw(const VehiclePartDefinition& part, const VehicleDef& vehicleDef) {
    const auto* joint = dynamic_cast<const AnchoredJointDef*>(&part);
    // The partners' positions are read below without a null test, which is sound only after this
    // check.
    if (!joint || !hasPartners(*joint, vehicleDef)) return;
    const blueprint::Images drawing = drawingOf(*joint);
    // A joint of another kind, or one too small to give an image, gets no crosses either.
    if (drawing.empty()) return;
    addDrawings(drawing);

    const Point first = joint->anchor1Pos + vehicleDef.getPartDefWithShapeFromID(joint->joinedObject1ID)->position;
    const Point second = joint->anchor2Pos + vehicleDef.getPartDefWithShapeFromID(joint->joinedObject2ID)->position;
    // The ring or bar is drawn around the origin, so the sprite itself moves to the first anchor
    // and the crosses are placed relative to it: anchors at (10, 20) and (50, 20) give crosses at
    // (0, 0) and (40, 0).
    setPosition(first);
    for (const Point anchor : {first, second}) {
        _crosses.emplace_back(addChild(make<CrossImage>(plainColor, 3, 4)))->setPosition(anchor - first);
    }
}

void VehicleConstraintSprite::clearSprite() {
    // The crosses are children that the base disposes, so the references to them go first.
    _crosses.clear();
    IVehiclePartSprite::clearSprite();
}

void VehicleConstraintSprite::applyStates() {
    IVehiclePartSprite::applyStates();
    setAlpha(isDimmed() ? dimmedAlpha : plainAlpha);
    // A selected drawing turns red, so its crosses turn black to stay visible on it.
    for (const auto& cross : _crosses) cross->setColor(isSelected() ? selectedCrossColor : plainColor);
}

}  // namespace trx
