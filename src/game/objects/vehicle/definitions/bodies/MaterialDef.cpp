/*
 * Turns a material into a bag and back through one field list, so that loading and storing use the
 * same keys.
 */
#include "game/objects/vehicle/definitions/bodies/MaterialDef.hpp"

#include "game/objects/vehicle/definitions/RecordFields.hpp"

namespace trx {

namespace {

Value carry(MaterialDef& material, RecordFields field) {
    field("elasticity", material.elasticity);
    field("dynamicFriction", material.dynamicFriction);
    field("staticFriction", material.staticFriction);
    field("density", material.density);
    field("rollingFriction", material.rollingFriction);
    return field.bag();
}

}  // namespace

void MaterialDef::loadFromObject(const Value& bag) {
    carry(*this, RecordFields::loading(bag));
}

Value MaterialDef::toStored() const {
    // The field list needs a material that it may change, so this const method hands it a copy.
    MaterialDef copy = *this;
    return carry(copy, RecordFields::storing());
}

}  // namespace trx
